// The setctr dialog (template 18): the value of the user counter.
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "param_dialog_procs.h"
#include "param_dialogs.h"

INT_PTR CALLBACK SETCTRPARAMPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor;
  return editor_win32::HandleOneFieldDialog<ReadBackSetCtr, BuildSetCtr, IDC_SETCTR_VALUE>(dialog, msg, wParam, lParam);
}
