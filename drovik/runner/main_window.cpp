#include "drovik/runner/main_window.h"

#include <string>

#include "command_line.h"
#include "drovik/runner/about_box.h"
#include "drovik_app.h"
#include "frame.h"
#include "help_mode.h"
#include "options_menu.h"
#include "private_messages.h"
#include "recording.h"
#include "resources/drovik/resource.h"
#include "status_window.h"
#include "texts.h"

namespace drovik {
namespace {

// lParam of command 105 that repaints the status bar without toggling.
constexpr LPARAM kRepaintOnly = -1;

// --- Help ------------------------------------------------------------------

void OpenKeyCodesHelp(HWND hwnd) {
  std::string file = GetModuleDir() + runner::LoadText(IDS_HELP_FILE);
  OpenHelp(hwnd, file.c_str(), IDM_KEY_CODES);
}

// --- Menu commands -----------------------------------------------------------

void RunScriptCommand(HWND hwnd) {
  if (app.runner->nRunState == runner::RS_RUNNING) return;
  if (!ChooseScript(hwnd, app.runner->pScriptRec())) return;
  if (IsOptionChecked(hwnd, IDM_RUN_ICONIZED)) ShowWindow(hwnd, SW_MINIMIZE);
  PostMessageA(hwnd, runner::WM_RUN_FILE, 0, 0);
}

void ShowEditor() {
  if (!app.hwndEditor)
    app.hwndEditor = app.createEditor ? app.createEditor(app.hwndMain) : nullptr;
  else if (IsIconic(app.hwndEditor))
    ShowWindow(app.hwndEditor, SW_RESTORE);
  else
    BringWindowToTop(app.hwndEditor);
}

void ShowStatusCommand(HWND hwnd, LPARAM lParam) {
  if (lParam != kRepaintOnly) SetOptionChecked(hwnd, IDM_SHOW_STATUS, !IsOptionChecked(hwnd, IDM_SHOW_STATUS));
  RepaintStatusBar();
}

void ToggleOption(HWND hwnd, int command) { SetOptionChecked(hwnd, command, !IsOptionChecked(hwnd, command)); }

// --- Message handlers ----------------------------------------------------------

LRESULT OnCreate(HWND hwnd, const CREATESTRUCTA* cs) {
  app.hwndMain = hwnd;
  SetScrollRange(hwnd, SB_VERT, 0, 0, FALSE);
  CenterWindow(hwnd);
  CreateChildWindows(hwnd);
  const char* options = static_cast<const char*>(cs->lpCreateParams);
  app.runner->ApplyStartupOptions(options ? options : "");
  return 0;
}

LRESULT OnSize(HWND hwnd, WPARAM wParam) {
  if (wParam != SIZE_RESTORED) return 0;
  RECT rc;
  GetClientRect(hwnd, &rc);
  if (rc.right != 0 && app.hwndStatus)
    PostMessageA(app.hwndStatus, WM_STATUS_LAYOUT, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(rc.right, rc.bottom));
  SetTextCellWidths(rc.right);
  return 0;
}

LRESULT OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd)) {
    SetFocus(CommandLine());
    return 0;
  }
  return DefWindowProcA(hwnd, WM_ACTIVATE, wParam, lParam);
}

LRESULT OnClose(HWND hwnd) {
  if (app.runner->OnClose()) DestroyWindow(hwnd);
  return 0;
}

LRESULT OnDestroy() {
  PostQuitMessage(0);
  return 0;
}

LRESULT OnGetMinMaxInfo(MINMAXINFO* mmi) {
  // The height is fixed; the width runs up to the screen's.
  int height = 2 * (GetSystemMetrics(SM_CYFRAME) + 6 * GetSystemMetrics(SM_CYMENU) + 3);
  mmi->ptMinTrackSize.y = mmi->ptMaxTrackSize.y = mmi->ptMaxSize.y = height;
  mmi->ptMinTrackSize.x = 16 * GetSystemMetrics(SM_CXVSCROLL);
  mmi->ptMaxTrackSize.x = mmi->ptMaxSize.x = GetSystemMetrics(SM_CXFULLSCREEN);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  OnHelpModeKey(wParam);
  return DefWindowProcA(hwnd, WM_KEYDOWN, wParam, lParam);
}

LRESULT OnCommand(HWND hwnd, int command, int notification, LPARAM lParam) {
  if (TakeHelpModeCommand(hwnd, command, notification, lParam)) return 0;
  switch (command) {
    case IDM_RUN_SCRIPT: RunScriptCommand(hwnd); break;
    case IDM_RUN_CANCEL: app.runner->fCancelRun = true; break;
    case IDM_EXIT: PostMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case IDM_EDITOR: ShowEditor(); break;
    case IDM_SHOW_STATUS: ShowStatusCommand(hwnd, lParam); break;
    case IDM_CLEAR_SCREEN: ClearHistory(); break;
    case IDM_RUN_ICONIZED: ToggleOption(hwnd, IDM_RUN_ICONIZED); break;
    case IDM_CLEAR_COMMAND_LINE: SetWindowTextA(CommandLine(), ""); break;
    case IDM_ABOUT: ShowAboutBox(hwnd); break;
    case IDM_KEY_CODES: OpenKeyCodesHelp(hwnd); break;
    default: break;
  }
  return 0;
}

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  UINT command = static_cast<UINT>(wParam & 0xFFF0);
  if (command == SC_MAXIMIZE) {
    // Lay the children out again once the window has grown.
    if (app.hwndStatus) PostMessageA(app.hwndStatus, WM_STATUS_LAYOUT, 1, 0);
    PostMessageA(hwnd, WM_SIZE, SIZE_RESTORED, 0);
  }
  // While recording the window stays an icon that cannot be opened or
  // closed, also while a run started from the editor interrupts the
  // recording (the run state is then RS_RUNNING).
  bool recording = app.runner->fRecording || app.runner->nRunState == runner::RS_RECORDING;
  if ((command == SC_CLOSE || command == SC_RESTORE) && recording) return 0;
  return DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

LRESULT OnMenuSelect(HWND hwnd, UINT item, UINT flags, HMENU menu) {
  if (!TrackMenuCommand(item, flags, menu)) return 0;
  HMENU bar = GetMenu(hwnd);
  HMENU runMenu = GetSubMenu(bar, 0);
  if ((flags & MF_POPUP) && menu == bar && GetSubMenu(menu, static_cast<int>(item)) == runMenu) {
    bool running = app.runner->nRunState == runner::RS_RUNNING;
    EnableMenuItem(runMenu, IDM_RUN_SCRIPT, MF_BYCOMMAND | (running ? MF_GRAYED : MF_ENABLED));
  }
  return 0;
}

LRESULT OnEnterIdle(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (OpenMenuHelpOnF1(hwnd, wParam)) return 0;
  return DefWindowProcA(hwnd, WM_ENTERIDLE, wParam, lParam);
}

LRESULT OnQuery(HWND hwnd, WPARAM what, LPARAM lParam) {
  switch (what) {
    case kQueryRunState: return app.runner->nRunState;
    case kQueryMenuState: return static_cast<LRESULT>(GetMenuState(GetMenu(hwnd), static_cast<UINT>(lParam), MF_BYCOMMAND));
    case kQueryPaintNow: return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN) ? 1 : 0;
    default: return 0;
  }
}

LRESULT OnRunFile() { app.runner->OnRunFile(); return 0; }
LRESULT OnRunBlock() { app.runner->OnRunBlock(); return 0; }
LRESULT OnRunStep() { app.runner->OnRunStep(); return 0; }
LRESULT OnRunEnd() { app.runner->OnRunEnd(); return 0; }

}  // namespace

bool RegisterMainClass(HINSTANCE hInst) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = CPMAINWNDPROC;
  wc.cbWndExtra = sizeof(LONG_PTR);  // the open "Presentation Space" window
  wc.hInstance = hInst;
  wc.hIcon = LoadIconA(hInst, MAKEINTRESOURCEA(IDI_DROVIK));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = MAKEINTRESOURCEA(IDM_DROVIK);
  wc.lpszClassName = kMainClass;
  return RegisterClassA(&wc) != 0;
}

int MainWindowHeight() { return 2 * GetSystemMetrics(SM_CYFRAME) + 12 * GetSystemMetrics(SM_CYMENU) + 6; }

}  // namespace drovik

LRESULT CALLBACK CPMAINWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace drovik;
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SIZE: return OnSize(hwnd, wParam);
    case WM_ACTIVATE: return OnActivate(hwnd, wParam, lParam);
    case WM_CLOSE: return OnClose(hwnd);
    case WM_DESTROY: return OnDestroy();
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam, lParam);
    case WM_COMMAND: return OnCommand(hwnd, LOWORD(wParam), HIWORD(wParam), lParam);
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wParam, lParam);
    case WM_MENUSELECT: return OnMenuSelect(hwnd, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
    case WM_ENTERIDLE: return OnEnterIdle(hwnd, wParam, lParam);
    case runner::WM_RUN_STEP: return OnRunStep();
    case runner::WM_RUN_END: return OnRunEnd();
    case runner::WM_RUN_FILE: return OnRunFile();
    case runner::WM_RUN_BLOCK: return OnRunBlock();
    case runner::WM_REC_START: return OnRecStart(wParam);
    case runner::WM_REC_KEY: return OnRecKey(wParam, lParam);
    case runner::WM_REC_STOP: return OnRecStop();
    case runner::WM_REC_SESSION_CLOSED: return OnRecSessionClosed(hwnd);
    case WM_QUERY_RUNNER: return OnQuery(hwnd, wParam, lParam);
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}
