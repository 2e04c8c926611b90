// The "Presentation Space" window: the runner's copy of the host screen.
#pragma once

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK PSWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

namespace drovik {

// Shows the window, or refreshes the one that is open. 1 when it is shown
// or refreshed, 0 when it could not be made.
int ShowPsWindow(HWND mainWindow);

}  // namespace drovik
