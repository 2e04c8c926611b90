#include "save_dialog.h"

#include <commdlg.h>

#include "dialog_filter.h"
#include "library.h"
#include "vintrel_strings.h"

namespace vintrel {

bool ChooseDumpFile(HWND owner, char* path, std::size_t size) {
  char filter[256];
  char title[256] = "";
  char folder[MAX_PATH] = "";
  path[0] = '\0';
  if (LoadStringA(Module(), IDS_DUMP_FILTER, filter, sizeof filter) <= 0) return false;
  if (!capture::PrepareFilter(filter)) return false;
  // Start in the current directory on every Windows version: given no folder,
  // newer dialogs start wherever the user saved last.
  GetCurrentDirectoryA(sizeof folder, folder);

  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path;
  ofn.nMaxFile = static_cast<DWORD>(size);
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof title;
  ofn.lpstrInitialDir = folder;
  // No default extension: a name typed without one is used as typed.
  ofn.Flags = OFN_OVERWRITEPROMPT;
  return GetSaveFileNameA(&ofn) != FALSE;
}

}  // namespace vintrel
