// Real keys typed as a user types them, through the X server (xdotool),
// for tests of keys that must reach the program's own message loop.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gui_driver.h"

namespace drovik_test {

// Real keys as the user types them, through the X server (xdotool): keys
// that a test posts do not change the key state the program reads. Wine
// starts the Unix program but cannot wait for it, so this only starts it.
inline bool X11Keys(const std::string& args) {
  std::string command = "/usr/bin/xdotool " + args;
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

// Real keys typed into one window of the program under test. The window
// is named by its own X window (a window of the test before, with the same
// title, may still be on the screen while its program ends), and the keys
// go only once Wine has made it the foreground window: keys that reach X
// before Wine has taken in the focus change can lose their Ctrl or Alt.
inline bool X11KeysTo(HWND window, const std::string& keys) {
  const auto xWindow = reinterpret_cast<std::uintptr_t>(GetPropA(window, "__wine_x11_whole_window"));
  if (xWindow == 0 || !X11Keys("windowfocus --sync " + std::to_string(xWindow))) return false;
  auto foreground = [&] { return GetForegroundWindow() == window; };
  if (!gui::WaitUntil(foreground, 2000)) {
    SetForegroundWindow(window);
    if (!gui::WaitUntil(foreground, 3000)) {
      char title[256] = "";
      GetWindowTextA(GetForegroundWindow(), title, sizeof title);
      std::fprintf(stderr, "X11KeysTo: the window did not come to the foreground; it is \"%s\"\n", title);
      return false;
    }
  }
  return X11Keys("key " + keys);
}

}  // namespace drovik_test
