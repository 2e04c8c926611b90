// Check marks of the main window's Options menu (the third top-level entry).
#pragma once

#include <windows.h>

namespace drovik {

bool IsOptionChecked(HWND mainWindow, int command);
void SetOptionChecked(HWND mainWindow, int command, bool checked);

}  // namespace drovik
