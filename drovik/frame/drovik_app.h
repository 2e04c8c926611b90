// Program-wide state of drovik.exe: the windows of the main window, the
// editor window, the help-mode flag and the runner itself. One instance,
// like the data segment of a classic Windows program.
#pragma once

#include <windows.h>

#include "recorder.h"
#include "runner.h"

namespace drovik {

constexpr int kRows = 9;         // eight history rows and the command line
constexpr int kCommandRow = 8;

struct AppState {
  HINSTANCE hInst = nullptr;
  HWND hwndMain = nullptr;
  HWND hwndLabel[kRows] = {};
  HWND hwndText[kRows] = {};     // hwndText[kCommandRow] is the command line
  HWND hwndStatus = nullptr;     // status bar; the panels are its children
  HACCEL hAccel = nullptr;       // the editor's shortcut keys
  WNDPROC pfnEditProc = nullptr; // the command line's own window procedure
  int cxLabel = 0;               // width of a label cell
  bool fHelpMode = false;        // F1 pressed on the main window
  int nMenuCommand = 0;          // menu command last highlighted, 0 when none
  runner::Runner* runner = nullptr;
  runner::Recorder* recorder = nullptr;
  // The editor dialog while it is open, 0 otherwise; the editor clears it
  // when it is destroyed.
  HWND hwndEditor = nullptr;
  // Creates the editor window owned by the main window (null when it cannot
  // be made): how the main window opens the editor without knowing it.
  HWND (*createEditor)(HWND mainWindow) = nullptr;
};

extern AppState app;

inline HWND CommandLine() { return app.hwndText[kCommandRow]; }

}  // namespace drovik
