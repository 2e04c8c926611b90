// The parameter dialogs the editor can open: one row per dialog procedure,
// keyed by the dialog number that the command table gives a command.
//
// To add a dialog: define its procedure (a file of its own), put its
// template under that number in the editor's resources, and add its row to
// ParamDialogTable() in param_dialog_table.cpp. The editor finds it through
// EdOpenParamDialog; until a command's row exists, choosing its keyword
// inserts the bare keyword.
#pragma once

#include <windows.h>

#include <span>

namespace editor_win32 {

struct ParamDialogRow {
  int dialog;          // template number, as the command table names it
  DLGPROC procedure;
};

std::span<const ParamDialogRow> ParamDialogTable();

// The row of a dialog number, or null.
const ParamDialogRow* FindParamDialog(int dialog);

}  // namespace editor_win32
