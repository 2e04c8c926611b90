// The display dialog (template 20): the counters, the presentation space
// or a text.
#include "display_param_dialog.h"

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"

namespace editor_win32 {
namespace {

void ChooseForm(HWND dialog, int form) {
  CheckForm(dialog, IDC_DISPLAY_COUNTERS, IDC_DISPLAY_TEXT_FORM, form);
  EnableField(dialog, IDC_DISPLAY_TEXT, editor::DisplayTextEnabled(form));
}

void Init(HWND dialog, const char* arguments) {
  editor::DisplayFields f = editor::ReadBackDisplay(arguments);
  LimitFields(dialog, editor::DisplayFieldLimits());
  SetFieldText(dialog, IDC_DISPLAY_TEXT, f.text);
  ChooseForm(dialog, f.form);
}

ParamLines Ok(HWND dialog) {
  return OneLine(editor::BuildDisplay(
      {CheckedForm(dialog, IDC_DISPLAY_COUNTERS, IDC_DISPLAY_TEXT_FORM), FieldText(dialog, IDC_DISPLAY_TEXT)}));
}

void Command(HWND dialog, int id, int code) {
  if (code == BN_CLICKED && id >= IDC_DISPLAY_COUNTERS && id <= IDC_DISPLAY_TEXT_FORM) ChooseForm(dialog, id);
}

constexpr ParamDialogKind kDisplayDialog{Init, Ok, Command};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(DISPLAYPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kDisplayDialog, dialog, msg, wParam, lParam);
}
