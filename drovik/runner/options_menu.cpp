#include "options_menu.h"

namespace drovik {
namespace {
HMENU OptionsMenu(HWND mainWindow) { return GetSubMenu(GetMenu(mainWindow), 2); }
}  // namespace

bool IsOptionChecked(HWND mainWindow, int command) {
  UINT state = GetMenuState(OptionsMenu(mainWindow), command, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED);
}

void SetOptionChecked(HWND mainWindow, int command, bool checked) {
  CheckMenuItem(OptionsMenu(mainWindow), command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace drovik
