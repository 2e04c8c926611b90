#include "file_dialogs.h"

#include "file_dialog.h"
#include "resources/pellucor/resource.h"

namespace pellucor::win32 {

bool FileDialogs::ChooseDump(HINSTANCE instance, HWND owner) {
  // Filter entry 1 is the .RAW one.
  return file_dialog::Open({.owner = owner,
                            .instance = instance,
                            .filterText = IDS_FILTER,
                            .filterIndex = 1,
                            .initialDir = initialDir_,
                            .flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                            .file = openName_,
                            .fileSize = sizeof openName_,
                            .fileTitle = openTitle_,
                            .fileTitleSize = sizeof openTitle_});
}

bool FileDialogs::ChooseOutput(HINSTANCE instance, HWND owner) {
  // Filter entry 2 is the .FMT one; the user is asked before a file is replaced.
  return file_dialog::SaveAs({.owner = owner,
                              .instance = instance,
                              .filterText = IDS_FILTER,
                              .filterIndex = 2,
                              .initialDir = initialDir_,
                              .flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                              .file = saveName_,
                              .fileSize = sizeof saveName_,
                              .fileTitle = saveTitle_,
                              .fileTitleSize = sizeof saveTitle_});
}

}  // namespace pellucor::win32
