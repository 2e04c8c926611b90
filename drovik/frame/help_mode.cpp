#include "help_mode.h"

#include <string>

#include "drovik_app.h"
#include "texts.h"

namespace drovik {

void OpenHelp(HWND hwnd, const char* file, int context) {
  WinHelpA(hwnd, file, context ? HELP_CONTEXT : HELP_INDEX, static_cast<ULONG_PTR>(context));
}

void OpenCommandHelp(HWND hwnd, int command) {
  std::string file = runner::LoadText(IDS_HELP_FILE);
  OpenHelp(hwnd, file.c_str(), command);
}

void OnHelpModeKey(WPARAM key) {
  if (key == VK_F1) app.fHelpMode = true;
  if (key == VK_ESCAPE && app.fHelpMode) app.fHelpMode = false;
}

bool IsChosenCommand(int notification, LPARAM lParam) {
  // A menu item (notification 0) or a shortcut key (1).
  if (lParam == 0) return notification == 0 || notification == 1;
  // A control: only what the user chooses with it, a click on a button (the
  // editor's Enter is its hidden button 1) or a double-click in a list;
  // selection and focus changes are no commands.
  char cls[16] = "";
  GetClassNameA(reinterpret_cast<HWND>(lParam), cls, sizeof cls);
  if (lstrcmpiA(cls, "Button") == 0) return notification == BN_CLICKED;
  if (lstrcmpiA(cls, "ListBox") == 0) return notification == LBN_DBLCLK;
  return false;
}

bool TakeHelpModeCommand(HWND hwnd, int command, int notification, LPARAM lParam) {
  if (!app.fHelpMode || !IsChosenCommand(notification, lParam)) return false;
  app.fHelpMode = false;
  OpenCommandHelp(hwnd, command);
  return true;
}

bool TrackMenuCommand(UINT item, UINT flags, HMENU menu) {
  if (flags == 0xFFFF && !menu) {
    app.nMenuCommand = 0;
    return false;
  }
  if (!(flags & (MF_POPUP | MF_SEPARATOR))) app.nMenuCommand = static_cast<int>(item);
  return true;
}

bool OpenMenuHelpOnF1(HWND hwnd, WPARAM reason) {
  if (reason != MSGF_MENU || !(GetKeyState(VK_F1) & 0x8000)) return false;
  OpenCommandHelp(hwnd, app.nMenuCommand);
  // The help window takes over from the menu, which would otherwise ask
  // again while the key is still down.
  EndMenu();
  return true;
}

}  // namespace drovik
