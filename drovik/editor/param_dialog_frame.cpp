#include "param_dialog_frame.h"

#include "editor_window.h"
#include "frame.h"

namespace editor_win32 {
namespace {

INT_PTR OnOk(const ParamDialogKind& kind, HWND dialog) {
  ParamLines built = kind.ok(dialog);
  if (built.failedField != 0) {
    MessageBeep(0);
    SetFocus(GetDlgItem(dialog, built.failedField));
    return TRUE;
  }
  HWND editor = GetWindow(dialog, GW_OWNER);
  for (const std::string& line : built.lines) EdInsertLine(editor, line.c_str());
  EndDialog(dialog, 1);
  return TRUE;
}

INT_PTR OnQuery(HWND dialog, WPARAM query) {
  switch (query) {
    case kParamQueryFocus: {
      HWND focus = GetFocus();
      return focus && GetParent(focus) == dialog ? GetDlgCtrlID(focus) : 0;
    }
    case kParamQueryPaintNow:
      RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

ParamLines OneLine(const editor::ParamLine& built) {
  if (!built.Built()) return {{}, built.failedField};
  return {{built.line}, 0};
}

INT_PTR HandleParamDialog(const ParamDialogKind& kind, HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      drovik::CenterWindow(dialog);
      kind.init(dialog, reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          return OnOk(kind, dialog);
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        default:
          if (!kind.command) return FALSE;
          kind.command(dialog, LOWORD(wParam), HIWORD(wParam));
          return TRUE;
      }
    case WM_CLOSE:
      EndDialog(dialog, 0);
      return TRUE;
    case WM_QUERY_PARAM_DIALOG:
      SetWindowLongPtrA(dialog, DWLP_MSGRESULT, OnQuery(dialog, wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

std::string FieldText(HWND dialog, int id) {
  HWND field = GetDlgItem(dialog, id);
  int length = GetWindowTextLengthA(field);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int got = GetWindowTextA(field, text.data(), length + 1);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

void SetFieldText(HWND dialog, int id, const std::string& text) { SetDlgItemTextA(dialog, id, text.c_str()); }

void SetFieldTexts(HWND dialog, std::initializer_list<FieldValue> fields) {
  for (const FieldValue& f : fields) SetFieldText(dialog, f.id, f.text);
}

void LimitFields(HWND dialog, const editor::FieldLimits& limits) {
  for (const editor::FieldLimit& f : limits) SendDlgItemMessageA(dialog, f.control, EM_LIMITTEXT, f.limit, 0);
}

void CheckForm(HWND dialog, int first, int last, int form) {
  if (form >= first && form <= last)
    CheckRadioButton(dialog, first, last, form);
  else
    for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, BST_UNCHECKED);
}

int CheckedForm(HWND dialog, int first, int last) {
  for (int id = first; id <= last; ++id)
    if (IsChecked(dialog, id)) return id;
  return 0;
}

bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void EnableField(HWND dialog, int id, bool enable) { EnableWindow(GetDlgItem(dialog, id), enable); }

}  // namespace editor_win32
