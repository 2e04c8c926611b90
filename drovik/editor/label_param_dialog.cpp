// The label dialog (template 22): the name before the colon.
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "param_dialog_procs.h"
#include "param_dialogs.h"

INT_PTR CALLBACK LABELPARAMPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor;
  return editor_win32::HandleOneFieldDialog<ReadBackLabel, BuildLabel, IDC_LABEL_NAME>(dialog, msg, wParam, lParam);
}
