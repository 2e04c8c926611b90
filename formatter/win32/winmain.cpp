// Start-up: the window class, the main window and the message loop.
#include <windows.h>

#include "formatter/win32/main_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  // Every process registers its own classes, so there is no earlier instance to ask.
  if (!pellucor::win32::RegisterMainClass(instance)) return 1;
  if (!pellucor::win32::CreateMainWindow(instance, show)) return 1;
  MSG msg{};
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}
