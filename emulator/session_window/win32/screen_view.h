// The screen of the host session: a child control that paints its own
// window text (24 rows of 80 characters split by CR LF) in a fixed font,
// so the screen it shows is also what WM_GETTEXT reads.
#pragma once

#include <windows.h>

namespace session_window {

constexpr char kScreenClass[] = "SessionScreen";
constexpr int kScreenId = 100;

bool RegisterScreenClass(HINSTANCE instance);
// Character cell size of the screen's font.
SIZE ScreenCell(HWND screen);

}  // namespace session_window
