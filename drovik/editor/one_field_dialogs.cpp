// The parameter dialogs of one text field, a row each of
// editor::OneFieldDialogs(): connect (template 11, the session short name,
// shown in capitals), sendkey (12), goto (16), setctr (18), comment (21,
// the text after "#" and a blank) and label (22).
#include "one_field_dialogs.h"

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"

namespace editor_win32 {
namespace {

template <int Dialog>
const editor::OneFieldDialog& Row() {
  static const editor::OneFieldDialog& row = *editor::FindOneFieldDialog(Dialog);
  return row;
}

template <int Dialog>
constexpr ParamDialogKind kOneFieldDialog{
    [](HWND dialog, const char* arguments) {
      const editor::OneFieldDialog& row = Row<Dialog>();
      LimitFields(dialog, {{row.field, row.limit()}});
      SetFieldText(dialog, row.field, row.readBack(arguments));
    },
    [](HWND dialog) {
      const editor::OneFieldDialog& row = Row<Dialog>();
      return OneLine(row.build(FieldText(dialog, row.field)));
    },
    nullptr};

template <int Dialog>
INT_PTR HandleOneFieldDialog(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  return HandleParamDialog(kOneFieldDialog<Dialog>, dialog, msg, wParam, lParam);
}

}  // namespace
}  // namespace editor_win32

#define ONE_FIELD_DIALOG(name, templateNumber)                                                    \
  PARAM_DIALOG_PROC(name) {                                                                        \
    return editor_win32::HandleOneFieldDialog<templateNumber>(dialog, msg, wParam, lParam);        \
  }

ONE_FIELD_DIALOG(CONNECTPARAMPROC, IDD_PARAM_CONNECT)
ONE_FIELD_DIALOG(SENDKEYPARAMPROC, IDD_PARAM_SENDKEY)
ONE_FIELD_DIALOG(GOTOPARAMPROC, IDD_PARAM_GOTO)
ONE_FIELD_DIALOG(SETCTRPARAMPROC, IDD_PARAM_SETCTR)
ONE_FIELD_DIALOG(COMMENTPARAMPROC, IDD_PARAM_COMMENT)
ONE_FIELD_DIALOG(LABELPARAMPROC, IDD_PARAM_LABEL)
