#include "command_line.h"

#include <string>

#include "drovik_app.h"
#include "frame.h"
#include "resources/drovik/resource.h"
#include "status_window.h"
#include "texts.h"

namespace drovik {
namespace {

constexpr int kLabelChars = 14;      // label cell width in average characters
constexpr int kCellLimit = 254;      // characters a text cell holds
constexpr int kLabelMax = 29;        // characters a label holds

constexpr UINT kHistoryIntervalMs = 40;  // how often a run's rows reach the screen
constexpr UINT_PTR kHistoryTimer = 0x4853;

std::string TextOfWindow(HWND w, int max) {
  std::string text(max + 1, '\0');
  int n = GetWindowTextA(w, text.data(), max + 1);
  text.resize(n > 0 ? n : 0);
  return text;
}

// What the nine rows show. The program changes the rows here; the cells
// are brought up to date from it: at once while the user types, and during
// a run (the command line is disabled then) at a steady rate, since a run
// executes lines far faster than anyone can read them and every text
// change is a repaint. The status bar's counters go the same way. A run
// that ends, pauses for a message box or clears the screen shows its rows
// at once. The command line's text is the edit's own, except for a text
// the program has put there and not shown yet.
struct History {
  std::string label[kRows];
  std::string text[kRows];
  std::string shownLabel[kRows];  // what the cells hold
  std::string shownText[kRows];
  bool commandTextPending = false;  // text[kCommandRow] is newer than the edit
  bool statusPending = false;       // the status bar is to show new counters
  bool timerSet = false;
};
History history;

void SetCell(HWND w, std::string& shown, const std::string& text) {
  if (shown == text) return;
  SetWindowTextA(w, text.c_str());
  shown = text;
}

bool Deferring() { return !IsWindowEnabled(CommandLine()); }

void CALLBACK OnHistoryTimer(HWND, UINT, UINT_PTR, DWORD) { ShowHistory(); }

// Shows the rows now, or arms the timer that will during a run.
void HistoryChanged() {
  if (!Deferring()) {
    ShowHistory();
  } else if (!history.timerSet) {
    history.timerSet = SetTimer(app.hwndMain, kHistoryTimer, kHistoryIntervalMs, OnHistoryTimer) != 0;
    if (!history.timerSet) ShowHistory();
  }
}

LRESULT OnEnter(HWND /*commandLine*/, LPARAM lParam) {
  // lParam 1 marks the Enter a run posts; the edit never sees the key.
  app.runner->OnCommandLineEnter(lParam != 0);
  return 0;
}

LRESULT OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == '\r') return OnEnter(hwnd, lParam);
  return CallWindowProcA(app.pfnEditProc, hwnd, WM_CHAR, wParam, lParam);
}

}  // namespace

void CreateChildWindows(HWND mainWindow) {
  int cyRow = GetSystemMetrics(SM_CYMENU);
  app.cxLabel = kLabelChars * SystemCharWidth();
  RECT rc;
  GetClientRect(mainWindow, &rc);

  for (int i = 0; i < kRows; ++i) {
    const char* label = i == kCommandRow ? runner::LoadText(IDS_COMMAND_PROMPT) : "";
    app.hwndLabel[i] = CreateWindowA("STATIC", label, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, i * cyRow, app.cxLabel,
                                     cyRow, mainWindow, reinterpret_cast<HMENU>(INT_PTR{IDC_ROW_LABEL + i}),
                                     app.hInst, nullptr);
    app.hwndText[i] = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_MULTILINE | ES_AUTOHSCROLL,
                                    app.cxLabel, i * cyRow, rc.right - app.cxLabel, cyRow, mainWindow,
                                    reinterpret_cast<HMENU>(INT_PTR{IDC_ROW_TEXT + i}), app.hInst, nullptr);
    SendMessageA(app.hwndText[i], EM_LIMITTEXT, kCellLimit, 0);
    history.label[i] = history.shownLabel[i] = label;
  }

  CreateStatusWindows(mainWindow);

  HWND commandLine = CommandLine();
  app.pfnEditProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(commandLine, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CPEDITSUBCLASSPROC)));
  SendMessageA(commandLine, EM_LIMITTEXT, kCellLimit, 0);
  EnableWindow(commandLine, TRUE);
  SetFocus(commandLine);
}

void ShowHistory() {
  if (history.timerSet) {
    KillTimer(app.hwndMain, kHistoryTimer);
    history.timerSet = false;
  }
  for (int i = 0; i < kRows; ++i) {
    SetCell(app.hwndLabel[i], history.shownLabel[i], history.label[i]);
    if (i != kCommandRow) SetCell(app.hwndText[i], history.shownText[i], history.text[i]);
  }
  if (history.commandTextPending) {
    SetWindowTextA(CommandLine(), history.text[kCommandRow].c_str());
    history.commandTextPending = false;
  }
  if (history.statusPending) {
    history.statusPending = false;
    RepaintStatusBar();
  }
}

void StatusChanged() {
  history.statusPending = true;
  HistoryChanged();
}

std::string CommandLineText(int max) {
  if (!history.commandTextPending) return TextOfWindow(CommandLine(), max);
  const std::string& text = history.text[kCommandRow];
  return text.size() > static_cast<std::size_t>(max) ? text.substr(0, max) : text;
}

void SetCommandLineText(const char* text) {
  history.text[kCommandRow] = text;
  history.commandTextPending = true;
  HistoryChanged();
}

void SetCommandLabel(const char* text) {
  history.label[kCommandRow] = text;
  HistoryChanged();
}

void ScrollHistory() {
  if (!history.commandTextPending) history.text[kCommandRow] = TextOfWindow(CommandLine(), kCellLimit);
  for (int i = 0; i < kCommandRow; ++i) {
    history.label[i] = std::move(history.label[i + 1]);
    history.text[i] = std::move(history.text[i + 1]);
  }
  history.label[kCommandRow] = runner::LoadText(IDS_COMMAND_PROMPT);
  history.text[kCommandRow] = " ";
  history.commandTextPending = true;
  HistoryChanged();
  SetFocus(CommandLine());
}

void ClearHistory() {
  for (int i = 0; i < kCommandRow; ++i) {
    history.label[i].clear();
    history.text[i].clear();
  }
  history.label[kCommandRow] = runner::LoadText(IDS_COMMAND_PROMPT);
  history.text[kCommandRow].clear();
  history.commandTextPending = true;
  ShowHistory();
  SetFocus(CommandLine());
}

void SetTextCellWidths(int clientWidth) {
  int cyRow = GetSystemMetrics(SM_CYMENU);
  for (HWND cell : app.hwndText)
    SetWindowPos(cell, nullptr, 0, 0, clientWidth - app.cxLabel, cyRow, SWP_NOMOVE | SWP_NOZORDER);
}

}  // namespace drovik

// The command line: Enter executes its text; everything else is the edit's.
LRESULT CALLBACK CPEDITSUBCLASSPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CHAR: return drovik::OnChar(hwnd, wParam, lParam);
    default: return CallWindowProcA(drovik::app.pfnEditProc, hwnd, msg, wParam, lParam);
  }
}
