// Helpers of the application frame shared by the main window, its child
// windows, the editor and the dialogs.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "script_record.h"

namespace drovik {

// Text loader for runner::LoadText: the program's own string table.
bool LoadResourceText(unsigned number, char* buf, std::size_t size);

// Hands one message on as the program's message loop does: while the editor
// is open, first to its shortcut keys, then to it as a dialog message, and
// otherwise to its window.
void DispatchProgramMessage(MSG& msg);

// Moves the window, keeping its size, to the middle of the screen
// horizontally and a third of the way down.
void CenterWindow(HWND window);

// The directory of the program's own file, ending with a backslash.
std::string GetModuleDir();

// Average character width of the system font.
int SystemCharWidth();

// The Open dialog titled "Run" for a command script. On OK the chosen file
// becomes the current script of rec.
bool ChooseScript(HWND mainWindow, runner::ScriptRecord* rec);

// A path whose file name part fits an 8.3 name field: the short form when
// the long name does not fit (the file must exist).
std::string FittingPath(const std::string& path);

}  // namespace drovik
