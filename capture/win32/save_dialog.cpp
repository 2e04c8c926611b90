#include "save_dialog.h"

#include "capture/win32/library.h"
#include "file_dialog.h"
#include "resources/vintrel/resource.h"

namespace vintrel {

bool ChooseDumpFile(HWND owner, char* path, std::size_t size) {
  char title[256] = "";
  char folder[MAX_PATH] = "";
  path[0] = '\0';
  // Start in the current directory on every Windows version: given no folder,
  // newer dialogs start wherever the user saved last.
  GetCurrentDirectoryA(sizeof folder, folder);
  return file_dialog::SaveAs({.owner = owner,
                              .instance = Module(),
                              .filterText = IDS_DUMP_FILTER,
                              .initialDir = folder,
                              .flags = OFN_OVERWRITEPROMPT,
                              .file = path,
                              .fileSize = static_cast<DWORD>(size),
                              .fileTitle = title,
                              .fileTitleSize = sizeof title});
}

}  // namespace vintrel
