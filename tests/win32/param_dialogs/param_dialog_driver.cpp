#include "param_dialog_driver.h"

#include <cstring>

#include "param_dialog_frame.h"

namespace param_test {
namespace {

LRESULT Send(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(w, msg, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &answer);
  return static_cast<LRESULT>(answer);
}

}  // namespace

bool Dialog::Open(const char* caption) {
  dlg_ = gui::WaitForDialog(pid_, caption);
  return dlg_ != nullptr;
}

bool Dialog::OpenFromKeyword(const std::string& keyword, const char* caption) {
  return editor_.DoubleClickKeyword(keyword) && Open(caption);
}

bool Dialog::OpenFromLine(int line, const char* caption) {
  editor_.DoubleClickLine(line);
  return Open(caption);
}

void Dialog::Do(const Act& act) const {
  HWND control = GetDlgItem(dlg_, act.id);
  switch (act.kind) {
    case Act::kText:
      Send(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(act.text));
      break;
    case Act::kType: {
      std::size_t before = gui::TextOf(control).size();
      gui::TypeText(control, act.text);
      gui::WaitUntil([&] { return gui::TextOf(control).size() >= before + std::strlen(act.text); }, 10000);
      break;
    }
    case Act::kClick:
      // A real click: automatic boxes toggle before the dialog hears of it.
      Send(control, BM_CLICK, 0, 0);
      break;
    case Act::kSelect:
      Send(control, CB_SETCURSEL, act.index, 0);
      break;
  }
}

bool Dialog::Checked(int id) const { return Send(GetDlgItem(dlg_, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

int Dialog::Focus() const {
  return static_cast<int>(Send(dlg_, editor_win32::WM_QUERY_PARAM_DIALOG, editor_win32::kParamQueryFocus, 0));
}

void Dialog::PaintNow() const { Send(dlg_, editor_win32::WM_QUERY_PARAM_DIALOG, editor_win32::kParamQueryPaintNow, 0); }

bool Dialog::Press(int id) const {
  gui::PressButton(dlg_, id);
  return gui::WaitUntil([&] { return !IsWindow(dlg_); }, 10000);
}

bool Dialog::OkRefusedAt(int field) const {
  // The focus starts on OK, so a focus on the field shows that OK moved it.
  Send(dlg_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg_, IDOK)), TRUE);
  if (Focus() != IDOK) return false;
  gui::PressButton(dlg_, IDOK);
  // The posted OK moves the focus; a sent query would overtake it.
  return gui::WaitUntil([&] { return Focus() == field; }, 10000) && IsWindow(dlg_);
}

}  // namespace param_test
