// Drives the parameter dialogs of a running drovik.exe's editor: opens a
// dialog from the keyword list or from a script line, fills its controls,
// presses its buttons and reads what it shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor_driver.h"

namespace param_test {

// One thing the user does in a dialog.
struct Act {
  enum Kind { kText, kType, kClick, kSelect } kind;
  int id;
  const char* text = "";  // kText: the field's new text; kType: typed keys
  int index = 0;          // kSelect: the drop-down list's item
};

class Dialog {
 public:
  Dialog(const editor_test::Editor& editor, DWORD pid) : editor_(editor), pid_(pid) {}

  // Double-clicks the keyword and waits for the dialog with that caption.
  bool OpenFromKeyword(const std::string& keyword, const char* caption);
  // Double-clicks the 1-based script line and waits for the dialog.
  bool OpenFromLine(int line, const char* caption);
  HWND Window() const { return dlg_; }

  void Do(const Act& act) const;
  void Do(const std::vector<Act>& acts) const {
    for (const Act& a : acts) Do(a);
  }
  std::string Text(int id) const { return gui::TextOf(GetDlgItem(dlg_, id)); }
  bool Checked(int id) const;
  bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(dlg_, id)) != FALSE; }
  int Focus() const;
  void PaintNow() const;

  // Presses OK or Cancel; true when the dialog then closes.
  bool Ok() const { return Press(IDOK); }
  bool Cancel() const { return Press(IDCANCEL); }
  // Presses OK; true when the dialog stays open with the focus on field.
  bool OkRefusedAt(int field) const;

 private:
  bool Press(int id) const;
  bool Open(const char* caption);

  const editor_test::Editor& editor_;
  DWORD pid_;
  HWND dlg_ = nullptr;
};

}  // namespace param_test
