// The sendkey dialog (template 12): the keystrokes to send.
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "param_dialog_procs.h"
#include "param_dialogs.h"

INT_PTR CALLBACK SENDKEYPARAMPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor;
  return editor_win32::HandleOneFieldDialog<ReadBackSendKey, BuildSendKey, IDC_SENDKEY_TEXT>(dialog, msg, wParam, lParam);
}
