/*
 * Runs the About dialog modally: DialogBoxA returns only after ABOUT, the dialog procedure, has
 * called EndDialog on OK or Cancel.
 */
#include "formatter/win32/about_box.h"

namespace pellucor::win32 {

void ShowAboutBox(HINSTANCE instance, HWND owner) { DialogBoxA(instance, "About_PELLUCOR", owner, ABOUT); }

}  // namespace pellucor::win32

INT_PTR CALLBACK ABOUT(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;  // the default button keeps the focus
    case WM_COMMAND:
      // Esc arrives as IDCANCEL.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}
