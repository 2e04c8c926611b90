#include "file_dialogs.h"

#include "resources/pellucor/resource.h"

namespace pellucor::win32 {

file_dialog::Request FileDialogs::RequestFor(HINSTANCE instance, HWND owner, Names& names, DWORD filterIndex,
                                             DWORD flags) {
  return {.owner = owner,
          .instance = instance,
          .filterText = IDS_FILTER,
          .filterIndex = filterIndex,
          .initialDir = initialDir_,
          .flags = flags,
          .file = names.name,
          .fileSize = sizeof names.name,
          .fileTitle = names.title,
          .fileTitleSize = sizeof names.title};
}

bool FileDialogs::ChooseDump(HINSTANCE instance, HWND owner) {
  // Filter entry 1 is the .RAW one.
  return file_dialog::Open(RequestFor(instance, owner, open_, 1, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
}

bool FileDialogs::ChooseOutput(HINSTANCE instance, HWND owner) {
  // Filter entry 2 is the .FMT one; the user is asked before a file is replaced.
  return file_dialog::SaveAs(RequestFor(instance, owner, save_, 2, OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT));
}

}  // namespace pellucor::win32
