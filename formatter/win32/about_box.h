// The About box, dialog "About_PELLUCOR".
#pragma once
#include <windows.h>

namespace pellucor::win32 {

void ShowAboutBox(HINSTANCE instance, HWND owner);

}  // namespace pellucor::win32

INT_PTR CALLBACK ABOUT(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
