// The messages by which the emulator's session window drives the runner's
// main window during a keystroke recording. Each is answered with 0.
#pragma once

namespace runner {

// The class of the runner's main window, by which the emulator finds it.
constexpr char kMainWindowClass[] = "CP";

enum RecordingMessage : unsigned {
  WM_REC_SESSION_CLOSED = 0x500,  // the session window closed
  WM_REC_START = 0x550,           // wParam: the session window
  WM_REC_STOP = 0x551,            // stop and save
  WM_REC_KEY = 0x552,             // wParam: the character, or 0 and lParam: group (low), code (high)
};

}  // namespace runner
