// The console of nine rows in the main window: eight history rows and the
// command line, each a label cell and a text cell.
#pragma once

#include <windows.h>

#include <string>

extern "C" __declspec(dllexport) LRESULT CALLBACK CPEDITSUBCLASSPROC(HWND hwnd, UINT msg, WPARAM wParam,
                                                                     LPARAM lParam);

namespace drovik {

// Creates the nine rows, then the status bar with its panels, then makes
// row 8's text cell the command line and gives it the focus.
void CreateChildWindows(HWND mainWindow);

// Moves the command line's label and text into the history and leaves a
// single space in the command line.
void ScrollHistory();

// Empties the history and the command line.
void ClearHistory();

// The command line's text (at most max characters), its new text and its
// label, as the program sets them.
std::string CommandLineText(int max);
void SetCommandLineText(const char* text);
void SetCommandLabel(const char* text);

// Brings every cell up to date with the rows, and the status bar with the
// counters. While a run goes on (the command line is disabled) changes
// reach the screen at a steady rate; this shows them at once.
void ShowHistory();

// The counters have changed: the status bar shows them, at once or, during
// a run, with the rows.
void StatusChanged();

// Gives every text cell the width of the client area beside the labels.
void SetTextCellWidths(int clientWidth);

}  // namespace drovik
