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

bool TakeHelpModeCommand(HWND hwnd, int command, int notification, LPARAM lParam) {
  bool chosen = lParam == 0 && (notification == 0 || notification == 1);
  if (!app.fHelpMode || !chosen) return false;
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
