#include "file_dialogs.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "file_filter.h"
#include "pellucor_strings.h"

namespace pellucor::win32 {

void FileDialogs::LoadFilter(HINSTANCE instance) {
  char stored[sizeof filter_] = "";
  LoadStringA(instance, PELLUCOR_STRING_FILTER, stored, sizeof stored);
  // The converted text keeps its length; the buffer's last two bytes stay NUL.
  std::string converted = ConvertFilter(stored);
  std::memset(filter_, 0, sizeof filter_);
  std::memcpy(filter_, converted.data(), converted.size() < sizeof filter_ - 2 ? converted.size() : sizeof filter_ - 2);
}

bool FileDialogs::ChooseDump(HINSTANCE instance, HWND owner) {
  LoadFilter(instance);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = instance;
  ofn.lpstrFilter = filter_;
  ofn.nFilterIndex = 1;  // the .RAW entry
  ofn.lpstrFile = openName_;
  ofn.nMaxFile = sizeof openName_;
  ofn.lpstrFileTitle = openTitle_;
  ofn.nMaxFileTitle = sizeof openTitle_;
  ofn.lpstrInitialDir = initialDir_;
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  return GetOpenFileNameA(&ofn) != 0;
}

bool FileDialogs::ChooseOutput(HINSTANCE instance, HWND owner) {
  LoadFilter(instance);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = instance;
  ofn.lpstrFilter = filter_;
  ofn.nFilterIndex = 2;  // the .FMT entry
  ofn.lpstrFile = saveName_;
  ofn.nMaxFile = sizeof saveName_;
  ofn.lpstrFileTitle = saveTitle_;
  ofn.nMaxFileTitle = sizeof saveTitle_;
  ofn.lpstrInitialDir = initialDir_;
  // No default extension: a name typed without one is used as typed.
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  return GetSaveFileNameA(&ofn) != 0;
}

}  // namespace pellucor::win32
