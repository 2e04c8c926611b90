// drovik_history.exe: prints the history rows of a running drovik.exe, for
// scripts that watch a run from outside (the demo). It waits for the run
// to end, optionally restores the window and has it paint, then prints one
// line per history row that holds a line: its label and its text.
//
//   drovik_history [--timeout SECONDS] [--restore] [--close]
//
// --restore shows an iconic window at its size first; --close closes the
// program after the rows were printed.
// Exit code 0 when the rows were read, 1 when no idle drovik.exe was found.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "private_messages.h"
#include "resources/drovik/resource.h"
#include "runner.h"

namespace {

std::string TextOf(HWND w) {
  char buf[512] = "";
  DWORD_PTR got = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG, 5000, &got);
  return std::string(buf, got);
}

LRESULT Query(HWND main, WPARAM what) {
  DWORD_PTR answer = static_cast<DWORD_PTR>(-1);
  if (!SendMessageTimeoutA(main, drovik::WM_QUERY_RUNNER, what, 0, SMTO_ABORTIFHUNG, 5000, &answer)) return -1;
  return static_cast<LRESULT>(answer);
}

}  // namespace

int main(int argc, char** argv) {
  int timeoutSeconds = 60;
  bool restore = false;
  bool close = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc) timeoutSeconds = std::atoi(argv[++i]);
    if (!std::strcmp(argv[i], "--restore")) restore = true;
    if (!std::strcmp(argv[i], "--close")) close = true;
  }

  HWND main = nullptr;
  DWORD start = GetTickCount();
  for (;;) {
    main = FindWindowA("CP", nullptr);
    if (main && Query(main, drovik::kQueryRunState) == runner::RS_IDLE) break;
    if (GetTickCount() - start > static_cast<DWORD>(timeoutSeconds) * 1000) {
      std::fprintf(stderr, "drovik_history: no idle drovik.exe within %d s\n", timeoutSeconds);
      return 1;
    }
    Sleep(50);
  }

  if (restore && IsIconic(main)) {
    PostMessageA(main, WM_SYSCOMMAND, SC_RESTORE, 0);
    for (DWORD t = GetTickCount(); IsIconic(main) && GetTickCount() - t < 5000;) Sleep(20);
  }
  Query(main, drovik::kQueryPaintNow);

  for (int i = 0; i < 8; ++i) {
    std::string label = TextOf(GetDlgItem(main, IDC_ROW_LABEL + i));
    std::string text = TextOf(GetDlgItem(main, IDC_ROW_TEXT + i));
    if (label.empty() && text.empty()) continue;
    std::printf("%s%s\n", label.c_str(), text.c_str());
  }
  std::fflush(stdout);
  if (close) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    for (DWORD t = GetTickCount(); IsWindow(main) && GetTickCount() - t < 10000;) Sleep(20);
  }
  return 0;
}
