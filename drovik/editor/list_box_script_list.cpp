#include "list_box_script_list.h"

namespace editor_win32 {

int ListBoxScriptList::Count() const { return static_cast<int>(SendMessageA(list_, LB_GETCOUNT, 0, 0)); }

std::string ListBoxText(HWND list, int index) {
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  LRESULT n = SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(n == LB_ERR ? 0 : static_cast<std::size_t>(n));
  return text;
}

std::string ListBoxScriptList::Entry(int index) const { return ListBoxText(list_, index); }

void ListBoxScriptList::Insert(int index, const std::string& entry) {
  WPARAM at = index >= Count() ? static_cast<WPARAM>(-1) : static_cast<WPARAM>(index);
  SendMessageA(list_, LB_INSERTSTRING, at, reinterpret_cast<LPARAM>(entry.c_str()));
}

void ListBoxScriptList::Delete(int index) { SendMessageA(list_, LB_DELETESTRING, index, 0); }

void ListBoxScriptList::Clear() { SendMessageA(list_, LB_RESETCONTENT, 0, 0); }

std::vector<int> ListBoxScriptList::Selected() const {
  LRESULT count = SendMessageA(list_, LB_GETSELCOUNT, 0, 0);
  if (count <= 0) return {};
  std::vector<int> selected(static_cast<std::size_t>(count));
  LRESULT n = SendMessageA(list_, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(selected.data()));
  selected.resize(n == LB_ERR ? 0 : static_cast<std::size_t>(n));
  return selected;
}

void ListBoxScriptList::Select(int index, bool selected) {
  SendMessageA(list_, LB_SETSEL, selected ? TRUE : FALSE, index);
}

void ListBoxScriptList::SelectAll(bool selected) { SendMessageA(list_, LB_SETSEL, selected ? TRUE : FALSE, -1); }

void ListBoxScriptList::SetCaret(int index) { SendMessageA(list_, LB_SETCARETINDEX, index, FALSE); }

void ListBoxScriptList::SetRedraw(bool redraw) {
  if (!redraw) {
    if (quiet_++ == 0) SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
    return;
  }
  if (quiet_ > 0 && --quiet_ == 0) {
    SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
  }
}

}  // namespace editor_win32
