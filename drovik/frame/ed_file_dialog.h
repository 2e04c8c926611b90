// The editor's common file dialog for command scripts, and Save As for
// naming the current script: also used by the keystroke recorder, with or
// without the editor window open.
#pragma once

#include <windows.h>

#include <string>

namespace drovik {

// Open, Delete: the file and its path must exist. Save As: asks before an
// existing file is replaced. The read-only box is hidden in all three.
constexpr DWORD kOpenFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr DWORD kSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

}  // namespace drovik

// Shows the Open (save false) or Save As dialog for a command script, titled
// by string titleId (0: the dialog's own title), in the dialog's current
// directory, with no default extension: a name typed without one is used
// as typed. Returns 1 and the chosen file's full path, or 0 when cancelled.
int EdFileDialog(HWND owner, unsigned titleId, DWORD flags, bool save, std::string* path);

#include "script_record.h"

// Asks for a file name with the Save As dialog and makes it the current
// script (the script record's szDir and szName), clearing fChanged.
// Returns 1, or 0 when cancelled. The recorder names its recording so.
int EdFileSaveAs(HWND owner, runner::ScriptRecord& rec);
// The same for the program's one script record.
int EdFileSaveAs(HWND owner);
