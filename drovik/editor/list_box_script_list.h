// The editor's script list kept in its list box (control 81).
#pragma once

#include <windows.h>

#include "script_list.h"

namespace editor_win32 {

// The text of a list box item; empty when there is no such item.
std::string ListBoxText(HWND list, int index);

class ListBoxScriptList : public editor::ScriptList {
 public:
  explicit ListBoxScriptList(HWND listBox) : list_(listBox) {}

  int Count() const override;
  std::string Entry(int index) const override;
  void Insert(int index, const std::string& entry) override;
  void Delete(int index) override;
  void Clear() override;
  std::vector<int> Selected() const override;
  void Select(int index, bool selected) override;
  void SelectAll(bool selected) override;
  void SetCaret(int index) override;
  // Calls nest: the list is drawn again when the outermost one ends.
  void SetRedraw(bool redraw) override;

 private:
  HWND list_;
  int quiet_ = 0;
};

}  // namespace editor_win32
