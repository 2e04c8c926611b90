// The three search forms and their fields, as the search dialog and the
// middle band of the WAIT FOR dialog show them (the same control numbers).
#pragma once

#include <windows.h>

#include "search_param_dialog.h"

namespace editor_win32 {

// Limits the string and number fields, fills them, checks the form and
// enables its fields.
void ShowSearchFields(HWND dialog, const editor::SearchFields& f);
editor::SearchFields ReadSearchFields(HWND dialog);
// A command of the dialog: a click on a form's radio button checks it and
// enables its fields.
void OnSearchCommand(HWND dialog, int id, int code);

}  // namespace editor_win32
