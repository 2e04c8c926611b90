// The main window: class "PELLUCOR", its menu commands and the Open command
// that formats a dump.
#pragma once
#include <windows.h>

namespace pellucor::win32 {

bool RegisterMainClass(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance, int show);

}  // namespace pellucor::win32

LRESULT CALLBACK WINDOWPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
