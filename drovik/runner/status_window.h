// The status bar along the bottom of the main window and its two sunken
// panels with the values of ctr and ret (all of class "Status").
#pragma once

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK STATUSWNDPROC(HWND hwnd, UINT msg, WPARAM wParam,
                                                                LPARAM lParam);

namespace drovik {

constexpr char kStatusClass[] = "Status";

bool RegisterStatusClass(HINSTANCE hInst);

// Creates the status bar below the nine rows and its ctr and ret panels.
void CreateStatusWindows(HWND mainWindow);

// Invalidates the status bar and its panels, so they paint the current values.
void RepaintStatusBar();

// Paints the status bar or a panel.
void PaintPanel(HWND window, HDC dc);

}  // namespace drovik
