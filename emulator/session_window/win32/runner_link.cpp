#include "runner_link.h"

#include "recording_messages.h"

namespace session_window {

bool RunnerLink::Post(UINT message, WPARAM wParam, LPARAM lParam) {
  if (runner_ && PostMessageA(runner_, message, wParam, lParam)) return true;
  runner_ = nullptr;
  return false;
}

bool RunnerLink::Start(HWND session) {
  runner_ = FindWindowA(runner::kMainWindowClass, nullptr);
  return Post(runner::WM_REC_START, reinterpret_cast<WPARAM>(session));
}

bool RunnerLink::Key(const RecordedKey& key) {
  return Post(runner::WM_REC_KEY, static_cast<unsigned char>(key.character),
              MAKELPARAM(static_cast<WORD>(key.group), static_cast<WORD>(key.code)));
}

void RunnerLink::Stop() {
  Post(runner::WM_REC_STOP);
  runner_ = nullptr;
}

void RunnerLink::SessionClosed() {
  Post(runner::WM_REC_SESSION_CLOSED);
  runner_ = nullptr;
}

}  // namespace session_window
