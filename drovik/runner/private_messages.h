// Private messages of drovik.exe's windows beyond the run messages of the
// runner core.
#pragma once

#include <windows.h>

namespace drovik {

// Asks the status bar or a panel to place itself again (see status_window.cpp).
constexpr UINT WM_STATUS_LAYOUT = WM_USER + 0x6A;

// Inspection of the main window for tools that watch the program from
// outside (the demo's history reader, the GUI tests): the main window
// answers it by wParam with the value below. Menus of another process
// cannot be read under every platform, so their state is asked this way.
constexpr UINT WM_QUERY_RUNNER = WM_APP + 0x10;
enum RunnerQuery : WPARAM {
  kQueryRunState = 0,   // nRunState (0 running, 1 idle, 2 recording)
  kQueryMenuState = 1,  // GetMenuState of the command number in lParam
  kQueryPaintNow = 2,   // paints every window of the program now; answers 1
};

}  // namespace drovik
