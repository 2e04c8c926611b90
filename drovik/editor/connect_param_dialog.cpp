// The connect dialog (template 11): the session short name, shown in capitals.
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "param_dialog_procs.h"
#include "param_dialogs.h"

INT_PTR CALLBACK CONNECTPARAMPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor;
  return editor_win32::HandleOneFieldDialog<ReadBackConnect, BuildConnect, IDC_CONNECT_NAME>(dialog, msg, wParam, lParam);
}
