// The runner's end of a recording: the session window finds the runner's
// main window by its class and posts it the recording messages.
#pragma once

#include <windows.h>

#include "session_keys.h"

namespace session_window {

class RunnerLink {
 public:
  // Posts WM_REC_START with the session window; false when no runner is there.
  bool Start(HWND session);
  // False once the runner's window is gone: the recording has ended with it.
  bool Key(const RecordedKey& key);
  void Stop();
  void SessionClosed();
  bool Recording() const { return runner_ != nullptr; }

 private:
  bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  HWND runner_ = nullptr;  // while a recording is on
};

}  // namespace session_window
