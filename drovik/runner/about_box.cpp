#include "drovik/runner/about_box.h"

#include "drovik_app.h"
#include "frame.h"
#include "resources/drovik/resource.h"

namespace drovik {
namespace {

INT_PTR OnInitDialog(HWND dialog) {
  CenterWindow(dialog);
  return TRUE;
}

// Any command, and closing, end the box.
INT_PTR OnEnd(HWND dialog) {
  EndDialog(dialog, TRUE);
  return TRUE;
}

}  // namespace

void ShowAboutBox(HWND owner) { DialogBoxA(app.hInst, MAKEINTRESOURCEA(IDD_ABOUT), owner, CPABOUT); }

}  // namespace drovik

INT_PTR CALLBACK CPABOUT(HWND dialog, UINT msg, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  switch (msg) {
    case WM_INITDIALOG: return drovik::OnInitDialog(dialog);
    case WM_COMMAND: return drovik::OnEnd(dialog);
    case WM_CLOSE: return drovik::OnEnd(dialog);
    default: return FALSE;
  }
}
