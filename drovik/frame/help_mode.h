// Help for drovik.exe's windows: the help file on a context number, and
// the help mode of both windows. F1 on the main window starts help mode:
// the next command chosen from a menu (or by its shortcut), in the main
// window or the editor, opens its help instead of running; Escape leaves
// the mode. F1 held over a menu opens the help on the highlighted command.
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

// WM_COMMAND: in help mode a command chosen from the menu or by its
// shortcut (not a child control's notification) ends the mode and opens
// its help. True when the command was taken so.
bool TakeHelpModeCommand(HWND hwnd, int command, int notification, LPARAM lParam);

// WM_MENUSELECT: keeps the highlighted command for F1. False when the menu
// closed.
bool TrackMenuCommand(UINT item, UINT flags, HMENU menu);

// WM_ENTERIDLE: F1 held over a menu opens the help on the highlighted
// command and closes the menu. True when it did.
bool OpenMenuHelpOnF1(HWND hwnd, WPARAM reason);

}  // namespace drovik
