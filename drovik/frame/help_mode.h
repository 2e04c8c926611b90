// Help for drovik.exe's windows: the help file on a context number, and
// the help mode of both windows. F1 on the main window starts help mode:
// the next command the user chooses (from a menu, by a shortcut, with Enter
// or a double-click in the editor), in the main window or the editor, opens
// its help instead of running; Escape leaves the mode. F1 held over a menu opens the help on the highlighted command.
#pragma once

#include <windows.h>

namespace drovik {

// Opens the help file on a context number, or its index for 0.
void OpenHelp(HWND hwnd, const char* file, int context);

// Help on a menu command: the help file, named without a directory, on the
// command's number.
void OpenCommandHelp(HWND hwnd, int command);

// WM_KEYDOWN of the main window: F1 starts help mode, Escape leaves it.
void OnHelpModeKey(WPARAM key);

// Whether a WM_COMMAND is one the user chose: a menu item, a shortcut key,
// a button's click or a list's double-click (not a selection or focus
// notification of a control).
bool IsChosenCommand(int notification, LPARAM lParam);

// WM_COMMAND: in help mode a command the user chose ends the mode and opens
// its help instead of being carried out. True when it was taken so.
bool TakeHelpModeCommand(HWND hwnd, int command, int notification, LPARAM lParam);

// WM_MENUSELECT: keeps the highlighted command for F1. False when the menu
// closed.
bool TrackMenuCommand(UINT item, UINT flags, HMENU menu);

// WM_ENTERIDLE: F1 held over a menu opens the help on the highlighted
// command and closes the menu. True when it did.
bool OpenMenuHelpOnF1(HWND hwnd, WPARAM reason);

}  // namespace drovik
