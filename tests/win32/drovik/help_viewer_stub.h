// Stands in for the help viewer in GUI tests, and types real keys through
// the X server.
#pragma once

#include <windows.h>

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

}  // namespace drovik_test
