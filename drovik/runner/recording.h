// The main window's handlers of the emulator's recording messages.
#pragma once

#include <windows.h>

namespace drovik {

LRESULT OnRecStart(WPARAM sessionWindow);
LRESULT OnRecKey(WPARAM character, LPARAM key);
LRESULT OnRecStop();
LRESULT OnRecSessionClosed(HWND hwnd);

}  // namespace drovik
