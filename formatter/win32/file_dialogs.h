// The Open dialog for the dump and the Save As dialog for the output. The
// name buffers are never cleared, so each dialog offers its last choice.
#pragma once
#include <windows.h>

#include "file_dialog.h"

namespace pellucor::win32 {

class FileDialogs {
 public:
  // False when the user cancels (or the dialog fails).
  bool ChooseDump(HINSTANCE instance, HWND owner);
  bool ChooseOutput(HINSTANCE instance, HWND owner);

  const char* DumpName() const { return open_.name; }
  const char* OutputName() const { return save_.name; }

 private:
  // One dialog's file name and title buffers.
  struct Names {
    char name[260] = "";
    char title[512] = "";
  };
  // Both dialogs show string 1 and start in the shared folder.
  file_dialog::Request RequestFor(HINSTANCE instance, HWND owner, Names& names, DWORD filterIndex, DWORD flags);

  Names open_;
  Names save_;
  char initialDir_[1] = "";  // shared by both dialogs
};

}  // namespace pellucor::win32
