// drovik.exe: start-up, the window classes, the wiring of the runner's and
// the editor's windows, and the message loop shared with the modeless
// editor.
#include <windows.h>

#include <string>

#include "cobbret_api.h"
#include "drovik/runner/main_window.h"
#include "drovik_app.h"
#include "editor_window.h"
#include "frame.h"
#include "options_menu.h"
#include "resources/drovik/resource.h"
#include "status_window.h"
#include "texts.h"
#include "win32_front_end.h"

namespace drovik {

AppState app;

namespace {

constexpr int kStartX = 50;
constexpr int kStartY = 80;
constexpr int kStartWidth = 400;

bool RegisterClasses(HINSTANCE hInst) {
  if (!RegisterMainClass(hInst)) {
    MessageBoxA(nullptr, runner::LoadText(IDS_REGISTER_FAILED), kMainClass, MB_OK | MB_ICONSTOP);
    return false;
  }
  if (!RegisterStatusClass(hInst)) {
    MessageBoxA(nullptr, runner::LoadText(IDS_REGISTER_FAILED), kStatusClass, MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

int MessageLoop() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchProgramMessage(msg);
  return static_cast<int>(msg.wParam);
}

}  // namespace
}  // namespace drovik

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE /*hPrevInstance*/, LPSTR cmdLine, int nCmdShow) {
  using namespace drovik;
  runner::SetTextLoader(LoadResourceText);
  if (!RegisterClasses(hInst)) return 0;

  app.hInst = hInst;
  app.createEditor = editor_win32::CreateEditor;
  app.hAccel = LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(IDA_EDITOR));
  if (!app.hAccel) MessageBoxA(nullptr, runner::LoadText(IDS_NO_ACCELERATORS), "", MB_OK);

  Win32FrontEnd frontEnd;
  runner::Runner runner(frontEnd, HLLAPI);
  app.runner = &runner;
  runner::Recorder recorder(runner, frontEnd);
  app.recorder = &recorder;

  std::string title = runner::LoadText(IDS_PROGRAM_TITLE);
  HWND hwnd = CreateWindowA(kMainClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN, kStartX,
                            kStartY, kStartWidth, MainWindowHeight(), nullptr, nullptr, hInst, cmdLine);
  if (!hwnd) return 0;

  bool iconic = runner.nRunState == runner::RS_RECORDING ||
                (runner.nRunState == runner::RS_RUNNING && IsOptionChecked(hwnd, IDM_RUN_ICONIZED));
  ShowWindow(hwnd, iconic ? SW_SHOWMINIMIZED : nCmdShow);
  UpdateWindow(hwnd);

  int code = MessageLoop();
  app.recorder = nullptr;
  app.runner = nullptr;
  return code;
}
