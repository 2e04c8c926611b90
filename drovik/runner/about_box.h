// The About box (dialog 25).
#pragma once

#include <windows.h>

extern "C" __declspec(dllexport) INT_PTR CALLBACK CPABOUT(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

namespace drovik {

void ShowAboutBox(HWND owner);

}  // namespace drovik
