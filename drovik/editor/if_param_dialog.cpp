// The if dialog (template 17): register, operator, value and label.
#include "if_param_dialog.h"

#include <string>

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "string_ids.h"
#include "texts.h"

namespace editor_win32 {
namespace {

void Init(HWND dialog, const char* arguments) {
  editor::IfFields f = editor::ReadBackIf(arguments);
  CheckForm(dialog, IDC_IF_RET, IDC_IF_CTR, f.ctr ? IDC_IF_CTR : IDC_IF_RET);
  // One item per operator character, in the string table's order.
  std::string operators = runner::LoadText(IDS_IF_OPERATORS);
  for (char op : operators) {
    char item[2] = {op, '\0'};
    SendDlgItemMessageA(dialog, IDC_IF_OPERATOR, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  char selected[2] = {f.op, '\0'};
  LRESULT index = SendDlgItemMessageA(dialog, IDC_IF_OPERATOR, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(selected));
  SendDlgItemMessageA(dialog, IDC_IF_OPERATOR, CB_SETCURSEL, index == CB_ERR ? 0 : index, 0);
  LimitFields(dialog, editor::IfFieldLimits());
  SetFieldText(dialog, IDC_IF_VALUE, f.value);
  SetFieldText(dialog, IDC_IF_LABEL, f.label);
}

char SelectedOperator(HWND dialog) {
  LRESULT index = SendDlgItemMessageA(dialog, IDC_IF_OPERATOR, CB_GETCURSEL, 0, 0);
  char item[8] = "";
  if (index == CB_ERR ||
      SendDlgItemMessageA(dialog, IDC_IF_OPERATOR, CB_GETLBTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof item))
    return '=';
  SendDlgItemMessageA(dialog, IDC_IF_OPERATOR, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item));
  return item[0] ? item[0] : '=';
}

ParamLines Ok(HWND dialog) {
  return OneLine(editor::BuildIf({IsChecked(dialog, IDC_IF_CTR), SelectedOperator(dialog),
                                  FieldText(dialog, IDC_IF_VALUE), FieldText(dialog, IDC_IF_LABEL)}));
}

void Command(HWND dialog, int id, int code) {
  if (code == BN_CLICKED && (id == IDC_IF_RET || id == IDC_IF_CTR)) CheckForm(dialog, IDC_IF_RET, IDC_IF_CTR, id);
}

constexpr ParamDialogKind kIfDialog{Init, Ok, Command};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(IFPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kIfDialog, dialog, msg, wParam, lParam);
}
