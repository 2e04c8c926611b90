// The Open dialog for the dump and the Save As dialog for the output. The
// name buffers are never cleared, so each dialog offers its last choice.
#pragma once
#include <windows.h>

namespace pellucor::win32 {

class FileDialogs {
 public:
  // False when the user cancels (or the dialog fails).
  bool ChooseDump(HINSTANCE instance, HWND owner);
  bool ChooseOutput(HINSTANCE instance, HWND owner);

  const char* DumpName() const { return openName_; }
  const char* OutputName() const { return saveName_; }

 private:
  char openName_[260] = "";
  char openTitle_[512] = "";
  char saveName_[260] = "";
  char saveTitle_[512] = "";
  char initialDir_[1] = "";  // shared by both dialogs
};

}  // namespace pellucor::win32
