// The setcols dialog (template 19): 80 or 132 columns.
#include "setcols_param_dialog.h"

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"

namespace editor_win32 {
namespace {

using editor::ColumnsChoice;

void Init(HWND dialog, const char* arguments) {
  ColumnsChoice choice = editor::ReadBackSetCols(arguments).choice;
  int form = choice == ColumnsChoice::k80 ? IDC_SETCOLS_80 : choice == ColumnsChoice::k132 ? IDC_SETCOLS_132 : 0;
  CheckForm(dialog, IDC_SETCOLS_80, IDC_SETCOLS_132, form);
}

ParamLines Ok(HWND dialog) {
  int form = CheckedForm(dialog, IDC_SETCOLS_80, IDC_SETCOLS_132);
  ColumnsChoice choice = form == IDC_SETCOLS_80 ? ColumnsChoice::k80 : form ? ColumnsChoice::k132 : ColumnsChoice::kNone;
  return OneLine(editor::BuildSetCols({choice}));
}

void Command(HWND dialog, int id, int code) {
  if (code == BN_CLICKED && (id == IDC_SETCOLS_80 || id == IDC_SETCOLS_132))
    CheckForm(dialog, IDC_SETCOLS_80, IDC_SETCOLS_132, id);
}

constexpr ParamDialogKind kSetColsDialog{Init, Ok, Command};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(SETCOLSPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kSetColsDialog, dialog, msg, wParam, lParam);
}
