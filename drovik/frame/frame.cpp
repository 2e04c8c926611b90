#include "frame.h"

#include <cstdio>

#include "drovik_app.h"
#include "ed_file_dialog.h"
#include "texts.h"

namespace drovik {

void DispatchProgramMessage(MSG& msg) {
  if (app.hwndEditor && ((app.hAccel && TranslateAcceleratorA(app.hwndEditor, app.hAccel, &msg)) ||
                         IsDialogMessageA(app.hwndEditor, &msg)))
    return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

bool LoadResourceText(unsigned number, char* buf, std::size_t size) {
  return LoadStringA(GetModuleHandleA(nullptr), number, buf, static_cast<int>(size)) > 0;
}

void CenterWindow(HWND window) {
  RECT rc;
  GetWindowRect(window, &rc);
  int width = rc.right - rc.left;
  int height = rc.bottom - rc.top;
  int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 3;
  MoveWindow(window, x, y, width, height, FALSE);
}

std::string GetModuleDir() {
  char path[MAX_PATH] = "";
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string dir(path, n);
  return dir.substr(0, dir.find_last_of('\\') + 1);
}

int SystemCharWidth() {
  // The mean width of the letters: what a row of text really takes. The
  // font's own average is weighted towards narrow letters in some system
  // fonts, which would make the labels too narrow for their texts.
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr int kCount = sizeof kLetters - 1;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SIZE size{};
  GetTextExtentPoint32A(dc, kLetters, kCount, &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  int mean = (size.cx + kCount / 2) / kCount;
  return mean > tm.tmAveCharWidth ? mean : tm.tmAveCharWidth;
}

std::string FittingPath(const std::string& path) {
  std::size_t cut = path.find_last_of('\\');
  std::size_t nameLength = path.size() - (cut == std::string::npos ? 0 : cut + 1);
  if (nameLength < runner::kNameSize) return path;
  char shortPath[MAX_PATH] = "";
  DWORD n = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
  return (n > 0 && n < sizeof shortPath) ? std::string(shortPath, n) : path;
}

bool ChooseScript(HWND mainWindow, runner::ScriptRecord* rec) {
  std::string path;
  return EdFileDialog(mainWindow, IDS_RUN_TITLE, kOpenFlags, false, &path) && rec->SetPath(path);
}

}  // namespace drovik
