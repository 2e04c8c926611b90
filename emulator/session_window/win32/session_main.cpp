// session_window.exe: plays the emulator's host session window.
//   /sX         the host session's short name (default A)
//   /keys FILE  carries out the steps of FILE (see session_script.h)
#include <windows.h>

#include <string>
#include <vector>

#include "session_frame.h"

namespace {

// Words of the command line; a word in double quotes may hold blanks.
std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  const char* p = text;
  while (*p) {
    while (*p == ' ') ++p;
    if (!*p) break;
    std::string word;
    if (*p == '"') {
      for (++p; *p && *p != '"'; ++p) word += *p;
      if (*p) ++p;
    } else {
      for (; *p && *p != ' '; ++p) word += *p;
    }
    words.push_back(word);
  }
  return words;
}

bool ParseOptions(const char* cmdLine, session_window::SessionOptions* options) {
  std::vector<std::string> words = Words(cmdLine);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "/keys" && i + 1 < words.size())
      options->keyFile = words[++i];
    else if (w.size() == 3 && w.compare(0, 2, "/s") == 0 && w[2] >= 'A' && w[2] <= 'Z')
      options->shortName = w[2];
    else
      return false;
  }
  return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
  session_window::SessionOptions options;
  if (!ParseOptions(cmdLine, &options)) {
    MessageBoxA(nullptr, "Usage: session_window [/sX] [/keys FILE]", "Host Session", MB_OK | MB_ICONSTOP);
    return 2;
  }
  if (!session_window::RegisterSessionClass(instance)) return 1;
  HWND hwnd = session_window::CreateSessionWindow(instance, options);
  if (!hwnd) return 1;
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
