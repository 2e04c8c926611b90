#include "recording.h"

#include "drovik_app.h"
#include "recorder.h"
#include "recording_messages.h"

namespace drovik {

LRESULT OnRecStart(WPARAM sessionWindow) {
  if (!app.recorder->MayStart()) return 0;
  HWND session = reinterpret_cast<HWND>(sessionWindow);
  // The window belongs to another program: the keyboard follows activation.
  if (session && IsWindow(session)) SetForegroundWindow(session);
  app.recorder->StartRecording();
  return 0;
}

LRESULT OnRecKey(WPARAM character, LPARAM key) {
  // A character is one byte; anything wider is no key of a session window.
  if (character > 0xFF) return 0;
  app.recorder->OnKey(static_cast<char>(character), LOWORD(key), HIWORD(key));
  return 0;
}

LRESULT OnRecStop() {
  app.recorder->OnStop();
  return 0;
}

LRESULT OnRecSessionClosed(HWND hwnd) {
  if (app.recorder->OnSessionClosed()) PostMessageA(hwnd, runner::WM_REC_STOP, 0, 0);
  return 0;
}

}  // namespace drovik
