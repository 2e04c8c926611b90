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

std::string TextOfWindow(HWND w, int max) {
  std::string text(max + 1, '\0');
  int n = GetWindowTextA(w, text.data(), max + 1);
  text.resize(n > 0 ? n : 0);
  return text;
}

// Setting a window's text repaints it; a run scrolls every line, and the
// labels mostly move onto labels with the same text.
void SetTextIfChanged(HWND w, const std::string& now, const std::string& text) {
  if (now != text) SetWindowTextA(w, text.c_str());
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
  }

  CreateStatusWindows(mainWindow);

  HWND commandLine = CommandLine();
  app.pfnEditProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(commandLine, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CPEDITSUBCLASSPROC)));
  SendMessageA(commandLine, EM_LIMITTEXT, kCellLimit, 0);
  EnableWindow(commandLine, TRUE);
  SetFocus(commandLine);
}

void ScrollHistory() {
  std::string label[kRows];
  std::string text[kRows];
  for (int i = 0; i < kRows; ++i) {
    label[i] = TextOfWindow(app.hwndLabel[i], kLabelMax);
    text[i] = TextOfWindow(app.hwndText[i], kCellLimit);
  }
  SetTextIfChanged(CommandLine(), text[kCommandRow], " ");
  for (int i = kCommandRow - 1; i >= 0; --i) {
    SetTextIfChanged(app.hwndLabel[i], label[i], label[i + 1]);
    SetTextIfChanged(app.hwndText[i], text[i], text[i + 1]);
  }
  SetTextIfChanged(app.hwndLabel[kCommandRow], label[kCommandRow], runner::LoadText(IDS_COMMAND_PROMPT));
  SetFocus(CommandLine());
}

void ClearHistory() {
  for (int i = 0; i < kCommandRow; ++i) {
    SetWindowTextA(app.hwndLabel[i], "");
    SetWindowTextA(app.hwndText[i], "");
  }
  SetWindowTextA(app.hwndLabel[kCommandRow], runner::LoadText(IDS_COMMAND_PROMPT));
  SetWindowTextA(CommandLine(), "");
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
