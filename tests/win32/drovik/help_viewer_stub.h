// Stands in for the help viewer in GUI tests, and types real keys through
// the X server.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gui_driver.h"

namespace drovik_test {

// Stands where the help viewer's window would be: WinHelp finds the window
// of class "MS_WINHELP" and hands it the request as WM_COPYDATA (the layout
// below is how Wine's WinHelp sends it). The stub records the requests.
class HelpViewerStub {
 public:
  struct Request {
    unsigned command;
    long data;
    std::string file;
  };

  HelpViewerStub() {
    CloseRealViewers();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MS_WINHELP";
    RegisterClassA(&wc);
    window_ = CreateWindowA("MS_WINHELP", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~HelpViewerStub() { DestroyWindow(window_); }

  // Waits for the next request, serving the messages WinHelp sends meanwhile.
  bool WaitRequest(Request* out, int timeoutMs = gui::kDefaultTimeoutMs) {
    bool got = gui::WaitUntil([&] {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      return !requests_.empty();
    }, timeoutMs);
    if (got) {
      *out = requests_.front();
      requests_.erase(requests_.begin());
    }
    return got;
  }

  // A real viewer left from another test would take the requests.
  static void CloseRealViewers() {
    for (HWND w; (w = FindWindowA("MS_WINHELP", nullptr)) != nullptr;) {
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      if (pid == GetCurrentProcessId()) break;
      HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
      if (!process) break;
      TerminateProcess(process, 0);
      WaitForSingleObject(process, 5000);
      CloseHandle(process);
    }
  }

 private:
#pragma pack(push, 1)
  struct WinHelpData {
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    WORD ofsFilename;
    WORD ofsData;
  };
#pragma pack(pop)

  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COPYDATA) {
      auto* self = reinterpret_cast<HelpViewerStub*>(GetWindowLongPtrA(w, GWLP_USERDATA));
      auto* cds = reinterpret_cast<COPYDATASTRUCT*>(lParam);
      if (self && cds && cds->cbData >= sizeof(WinHelpData)) {
        auto* wh = static_cast<const WinHelpData*>(cds->lpData);
        std::string file = wh->ofsFilename ? static_cast<const char*>(cds->lpData) + wh->ofsFilename : "";
        self->requests_.push_back({wh->command, wh->data, file});
      }
      return TRUE;
    }
    return DefWindowProcA(w, msg, wParam, lParam);
  }

  HWND window_ = nullptr;
  std::vector<Request> requests_;
};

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
