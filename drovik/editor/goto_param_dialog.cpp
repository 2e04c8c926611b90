// The goto dialog (template 16): the label to jump to.
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "param_dialog_procs.h"
#include "param_dialogs.h"

INT_PTR CALLBACK GOTOPARAMPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor;
  return editor_win32::HandleOneFieldDialog<ReadBackGoto, BuildGoto, IDC_GOTO_LABEL>(dialog, msg, wParam, lParam);
}
