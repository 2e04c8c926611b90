/*
 * Runs the main window, from class registration to the menu commands that reach WINDOWPROC.
 * RegisterMainClass has to come first: it stores the instance that the dialogs use later and
 * registers the class CreateMainWindow names. Open does its work inside the command handler,
 * taking two file names, refusing an output that is the dump, then formatting and committing. The
 * chosen names outlive each run in g_dialogs.
 */
#include "formatter/win32/main_window.h"

#include <cstdio>

#include "file_dialogs.h"
#include "format_trace.h"
#include "formatter/win32/about_box.h"
#include "common/output_file.h"
#include "progress_view.h"
#include "resources/pellucor/resource.h"

namespace pellucor::win32 {
namespace {

// Names both the window class and its menu resource, so CreateWindowA can pass a null menu and get
// the class's.
constexpr char kClassName[] = "PELLUCOR";
constexpr char kTitle[] = " PELLUCOR - Trace File Formatter ";
constexpr char kSameFileText[] =
    "The output file is the dump file itself.\n"
    "The dump is left as it is; choose another name for the output.";

HINSTANCE g_instance;
FileDialogs g_dialogs;  // keeps the chosen names from one run to the next

void OnPaint(HWND hwnd) {
  // Nothing is drawn: a repaint clears the progress lines.
  ValidateRect(hwnd, nullptr);
}

// Cancelling either dialog ends the command before a file is opened.
void OnOpen(HWND hwnd) {
  if (!g_dialogs.ChooseDump(g_instance, hwnd)) return;
  if (!g_dialogs.ChooseOutput(g_instance, hwnd)) return;
  // Binary mode, since text mode on Windows would turn CR LF into LF and take a 0x1A byte as the
  // end of the file.
  std::FILE* in = std::fopen(g_dialogs.DumpName(), "rb");
  if (!in) return;
  // Replacing the dump by its own formatted text would destroy it.
  if (common::IsSameFile(in, g_dialogs.OutputName())) {
    std::fclose(in);
    MessageBoxA(hwnd, kSameFileText, "PELLUCOR", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  common::OutputFile out;
  if (!out.Open(g_dialogs.OutputName())) {
    std::fclose(in);
    return;
  }
  ProgressView progress(hwnd);
  FileInput input(in);
  FileOutput output(out.stream());
  FormatResult result = FormatTrace(input, output, CurrentHeaderDate(), &progress);
  std::fclose(in);
  // A failed format leaves the target as it was.
  const bool written = Succeeded(result) && out.Commit();
  // True needs both steps: after a failed format the && skips Commit.
  progress.ShowFinished(written);
}

void OnCommand(HWND hwnd, int id) {
  switch (id) {
    case IDM_OPEN: OnOpen(hwnd); break;
    // Ends WinMain's loop, with 0 as the exit code.
    case IDM_EXIT: PostQuitMessage(0); break;
    case IDM_ABOUT: ShowAboutBox(g_instance, hwnd); break;
    default: break;
  }
}

}  // namespace

bool RegisterMainClass(HINSTANCE instance) {
  g_instance = instance;
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = WINDOWPROC;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = kClassName;
  wc.lpszClassName = kClassName;
  return RegisterClassA(&wc) != 0;
}

HWND CreateMainWindow(HINSTANCE instance, int show) {
  HWND hwnd = CreateWindowA(kClassName, kTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
  if (!hwnd) return nullptr;
  ShowWindow(hwnd, show);
  // Sends a pending WM_PAINT straight to WINDOWPROC, before the message loop runs.
  UpdateWindow(hwnd);
  return hwnd;
}

}  // namespace pellucor::win32

LRESULT CALLBACK WINDOWPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace pellucor::win32;
  switch (msg) {
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_COMMAND:
      // The low word holds the command id; other ids fall through to DefWindowProcA.
      if (LOWORD(wParam) == IDM_OPEN || LOWORD(wParam) == IDM_EXIT ||
          LOWORD(wParam) == IDM_ABOUT) {
        OnCommand(hwnd, LOWORD(wParam));
        return 0;
      }
      break;
    default: break;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}
