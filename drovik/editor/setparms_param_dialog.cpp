// The setparms dialog (template 15): an option text kept in step with its
// check boxes and its EOT= and ESC= settings.
#include "setparms_param_dialog.h"

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"

namespace editor_win32 {
namespace {

using editor::SetparmsState;

// The option text as the user may have edited it, and the boxes as the
// click left them.
SetparmsState Read(HWND dialog) {
  SetparmsState s;
  s.text = FieldText(dialog, IDC_SETPARMS_TEXT);
  for (int box = editor::kFirstSetparmsBox; box <= editor::kLastSetparmsBox; ++box)
    s.SetChecked(box, IsChecked(dialog, box));
  s.eotEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_SETPARMS_EOT));
  return s;
}

void Show(HWND dialog, const SetparmsState& s) {
  for (int box = editor::kFirstSetparmsBox; box <= editor::kLastSetparmsBox; ++box)
    CheckDlgButton(dialog, box, s.Checked(box) ? BST_CHECKED : BST_UNCHECKED);
  EnableField(dialog, IDC_SETPARMS_EOT, s.eotEnabled);
  SetFieldText(dialog, IDC_SETPARMS_TEXT, s.text);
  if (s.focus) SetFocus(GetDlgItem(dialog, s.focus));
}

void Init(HWND dialog, const char* /*arguments: the dialog always opens empty*/) {
  LimitFields(dialog, editor::SetparmsFieldLimits());
  EnableField(dialog, IDC_SETPARMS_EOT, false);
}

ParamLines Ok(HWND dialog) { return OneLine(editor::BuildSetparms(FieldText(dialog, IDC_SETPARMS_TEXT))); }

void Command(HWND dialog, int id, int code) {
  if (code == BN_CLICKED && editor::SetparmsBoxWord(id)) {
    SetparmsState s = Read(dialog);
    editor::OnSetparmsBoxClicked(s, id);
    Show(dialog, s);
  } else if (code == EN_CHANGE && (id == IDC_SETPARMS_EOT || id == IDC_SETPARMS_ESC)) {
    SetparmsState s = Read(dialog);
    editor::OnSetparmsSettingChanged(s, id, FieldText(dialog, id));
    Show(dialog, s);
  }
}

constexpr ParamDialogKind kSetparmsDialog{Init, Ok, Command};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(SETPARMSPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kSetparmsDialog, dialog, msg, wParam, lParam);
}
