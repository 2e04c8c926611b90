// The main window (class "CP"): the console rows, the status bar, the menu
// and the chain of messages of a run.
#pragma once

#include <windows.h>

#include "recording_messages.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK CPMAINWNDPROC(HWND hwnd, UINT msg, WPARAM wParam,
                                                                LPARAM lParam);

namespace drovik {

inline constexpr const char* kMainClass = runner::kMainWindowClass;

bool RegisterMainClass(HINSTANCE hInst);

// Window height: two sizing frames, twelve menu-bar heights and 6 pixels.
int MainWindowHeight();

}  // namespace drovik
