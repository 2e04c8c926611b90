#include "escape_char_dialog.h"

#include "drovik_app.h"
#include "editor_resource.h"
#include "frame.h"

namespace editor_win32 {
namespace {

unsigned FieldCharacter(HWND dialog, int id) {
  char text[2] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return static_cast<unsigned char>(text[0]);
}

INT_PTR OnInitDialog(HWND dialog) {
  drovik::CenterWindow(dialog);
  SendDlgItemMessageA(dialog, IDC_OLD_ESC, EM_LIMITTEXT, 1, 0);
  SendDlgItemMessageA(dialog, IDC_NEW_ESC, EM_LIMITTEXT, 1, 0);
  return TRUE;
}

INT_PTR OnCommand(HWND dialog, int id) {
  if (id == IDOK)
    EndDialog(dialog, FieldCharacter(dialog, IDC_OLD_ESC) + 256 * FieldCharacter(dialog, IDC_NEW_ESC));
  else if (id == IDCANCEL)
    EndDialog(dialog, 0);
  return TRUE;
}

}  // namespace

unsigned AskEscapeCharacters(HWND editor) {
  INT_PTR result = DialogBoxA(drovik::app.hInst, MAKEINTRESOURCEA(IDD_CHANGE_ESC), editor, CHANGEESCCHARPROC);
  return result > 0 ? static_cast<unsigned>(result) : 0;
}

}  // namespace editor_win32

INT_PTR CALLBACK CHANGEESCCHARPROC(HWND dialog, UINT msg, WPARAM wParam, LPARAM /*lParam*/) {
  switch (msg) {
    case WM_INITDIALOG: return editor_win32::OnInitDialog(dialog);
    case WM_COMMAND: return editor_win32::OnCommand(dialog, LOWORD(wParam));
    case WM_CLOSE: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}
