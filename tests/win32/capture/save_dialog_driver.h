// Finding, reading and answering the Save As dialog of vintrel.dll, in this
// process or another one.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "gui_driver.h"

namespace capture_win32 {

// The Save As dialog of this process, or of pid.
inline HWND WaitForSaveDialog(DWORD pid = GetCurrentProcessId()) { return gui::WaitForDialog(pid); }

// A message box that is not the dialog itself (the dialog stays visible under it).
inline HWND WaitForBoxOver(HWND dialog, DWORD pid = GetCurrentProcessId()) {
  HWND box = nullptr;
  gui::WaitUntil([&] {
    for (HWND w : gui::TopWindows(pid, "#32770"))
      if (w != dialog) box = w;
    return box != nullptr;
  });
  return box;
}

// A name put into the field right after the dialog appears can be wiped by
// the dialog's own start-up, and OK then does nothing: repeat until the
// dialog closes or asks a question.
inline bool AcceptSaveDialog(HWND dialog, const std::string& name, DWORD pid = GetCurrentProcessId()) {
  auto answered = [&] {
    if (!IsWindow(dialog) || !IsWindowVisible(dialog)) return true;
    for (HWND w : gui::TopWindows(pid, "#32770"))
      if (w != dialog) return true;
    return false;
  };
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (!gui::AcceptFileDialog(dialog, name)) return false;
    if (gui::WaitUntil(answered, 2000)) return true;
  }
  return false;
}

// The dialog's file-name field (cmb13 > ComboBox > Edit), and its text.
inline HWND FileNameEdit(HWND dialog) {
  HWND combo = GetDlgItem(dialog, 0x47C);
  return combo ? gui::ChildByClass(combo, "Edit") : gui::ChildById(dialog, 0x480);
}
inline std::string FileNameField(HWND dialog) {
  HWND edit = FileNameEdit(dialog);
  return edit ? gui::TextOf(edit) : "<no field>";
}

// The entries of the "Save as type" list, and which is chosen.
inline std::vector<std::string> FileTypes(HWND dialog, int* selected) {
  HWND types = GetDlgItem(dialog, 0x470);
  std::vector<std::string> out;
  if (!types) return out;
  int n = static_cast<int>(SendMessageA(types, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[256] = "";
    SendMessageA(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
    out.push_back(buf);
  }
  *selected = static_cast<int>(SendMessageA(types, CB_GETCURSEL, 0, 0));
  return out;
}

// The names the dialog's file list shows (a list view of this process).
inline std::vector<std::string> ListedFiles(HWND dialog) {
  std::vector<std::string> out;
  HWND list = gui::ChildByClass(dialog, "SysListView32");
  if (!list) return out;
  int n = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[MAX_PATH] = "";
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = buf;
    item.cchTextMax = sizeof buf;
    SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
    out.push_back(buf);
  }
  return out;
}

// A fresh folder of the test's own under the Windows temporary folder.
inline std::string TestFolder(const std::string& name) { return gui::FreshFolder("vintrel_" + name); }

}  // namespace capture_win32
