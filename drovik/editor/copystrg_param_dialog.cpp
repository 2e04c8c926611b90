// The copystrg dialog (template 14): a count at an offset or at a cursor
// position.
#include "copystrg_param_dialog.h"

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"

namespace editor_win32 {
namespace {

void ChooseForm(HWND dialog, int form) {
  CheckForm(dialog, IDC_COPY_OFFSET_FORM, IDC_COPY_CURSOR_FORM, form);
  for (int id = IDC_COPY_OFFSET_COUNT; id <= IDC_COPY_COLUMN; ++id)
    EnableField(dialog, id, editor::CopyStringFieldEnabled(form, id));
}

void Init(HWND dialog, const char* arguments) {
  editor::CopyStringFields f = editor::ReadBackCopyString(arguments);
  LimitFields(dialog, editor::CopyStringFieldLimits());
  SetFieldTexts(dialog, {{IDC_COPY_OFFSET_COUNT, f.offsetCount},
                         {IDC_COPY_OFFSET, f.offset},
                         {IDC_COPY_CURSOR_COUNT, f.cursorCount},
                         {IDC_COPY_ROW, f.row},
                         {IDC_COPY_COLUMN, f.column}});
  ChooseForm(dialog, f.form);
}

ParamLines Ok(HWND dialog) {
  return OneLine(editor::BuildCopyString({CheckedForm(dialog, IDC_COPY_OFFSET_FORM, IDC_COPY_CURSOR_FORM),
                                          FieldText(dialog, IDC_COPY_OFFSET_COUNT), FieldText(dialog, IDC_COPY_OFFSET),
                                          FieldText(dialog, IDC_COPY_CURSOR_COUNT), FieldText(dialog, IDC_COPY_ROW),
                                          FieldText(dialog, IDC_COPY_COLUMN)}));
}

void Command(HWND dialog, int id, int code) {
  if (code == BN_CLICKED && (id == IDC_COPY_OFFSET_FORM || id == IDC_COPY_CURSOR_FORM)) ChooseForm(dialog, id);
}

constexpr ParamDialogKind kCopyStringDialog{Init, Ok, Command};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(COPYSTRGPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kCopyStringDialog, dialog, msg, wParam, lParam);
}
