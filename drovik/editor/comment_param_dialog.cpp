// The comment dialog (template 21): the text after "#" and a blank.
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "param_dialog_procs.h"
#include "param_dialogs.h"

INT_PTR CALLBACK COMMENTPARAMPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor;
  return editor_win32::HandleOneFieldDialog<ReadBackComment, BuildComment, IDC_COMMENT_TEXT>(dialog, msg, wParam, lParam);
}
