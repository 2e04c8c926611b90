#include "file_dialogs.h"

#include <commdlg.h>

#include <cstring>

#include "dialog_filter.h"
#include "pellucor_strings.h"

namespace pellucor::win32 {

void FileDialogs::LoadFilter(HINSTANCE instance) {
  // The buffer's last two bytes stay NUL, so the list always ends.
  std::memset(filter_, 0, sizeof filter_);
  LoadStringA(instance, PELLUCOR_STRING_FILTER, filter_, sizeof filter_ - 1);
  capture::PrepareFilter(filter_);
}

OPENFILENAMEA FileDialogs::Setup(HINSTANCE instance, HWND owner, DWORD filterIndex, char* name, DWORD nameSize,
                                 char* title, DWORD titleSize) {
  LoadFilter(instance);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = instance;
  ofn.lpstrFilter = filter_;
  ofn.nFilterIndex = filterIndex;
  ofn.lpstrFile = name;
  ofn.nMaxFile = nameSize;
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = titleSize;
  ofn.lpstrInitialDir = initialDir_;
  return ofn;
}

bool FileDialogs::ChooseDump(HINSTANCE instance, HWND owner) {
  // Filter entry 1 is the .RAW one.
  OPENFILENAMEA ofn = Setup(instance, owner, 1, openName_, sizeof openName_, openTitle_, sizeof openTitle_);
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  return GetOpenFileNameA(&ofn) != 0;
}

bool FileDialogs::ChooseOutput(HINSTANCE instance, HWND owner) {
  // Filter entry 2 is the .FMT one.
  OPENFILENAMEA ofn = Setup(instance, owner, 2, saveName_, sizeof saveName_, saveTitle_, sizeof saveTitle_);
  // No default extension: a name typed without one is used as typed.
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  return GetSaveFileNameA(&ofn) != 0;
}

}  // namespace pellucor::win32
