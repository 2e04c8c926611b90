#include "editor_window.h"

#include <memory>
#include <optional>
#include <string>

#include "command_table.h"
#include "drovik_app.h"
#include "editor.h"
#include "editor_front_end_win32.h"
#include "editor_resource.h"
#include "escape_char_dialog.h"
#include "frame.h"
#include "help_mode.h"
#include "line_keyword.h"
#include "list_box_script_list.h"
#include "list_entry.h"
#include "resources/drovik/resource.h"
#include "texts.h"
#include "window_messages.h"

namespace editor_win32 {
namespace {

// The one editor window and its model; the program keeps at most one.
struct OpenEditor {
  explicit OpenEditor(HWND window)
      : dlg(window), list(GetDlgItem(window, IDC_SCRIPT_LIST)), fe(window), model(list, fe, *drovik::app.runner) {}
  HWND dlg;
  ListBoxScriptList list;
  Win32EditorFrontEnd fe;
  editor::Editor model;
};

std::unique_ptr<OpenEditor> theEditor;

editor::Editor& Model() { return theEditor->model; }
HWND KeywordList(HWND dlg) { return GetDlgItem(dlg, IDC_KEYWORD_LIST); }
HWND ScriptListBox(HWND dlg) { return GetDlgItem(dlg, IDC_SCRIPT_LIST); }

INT_PTR Answer(HWND dlg, LONG_PTR value) {
  SetWindowLongPtrA(dlg, DWLP_MSGRESULT, value);
  return TRUE;
}

// --- Creation ----------------------------------------------------------------

void FillKeywordList(HWND dlg) {
  HWND keywords = KeywordList(dlg);
  auto table = runner::CommandTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const char* keyword = runner::LoadText(table[i].keywordText);
    LRESULT item = SendMessageA(keywords, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(keyword));
    if (item >= 0) SendMessageA(keywords, LB_SETITEMDATA, item, static_cast<LPARAM>(i));
  }
}

INT_PTR OnInitDialog(HWND dlg) {
  theEditor = std::make_unique<OpenEditor>(dlg);
  drovik::CenterWindow(dlg);
  HICON icon = LoadIconA(drovik::app.hInst, MAKEINTRESOURCEA(IDI_DROVIK));
  SendMessageA(dlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(dlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  // Room to scroll sideways to the end of the longest line a list entry holds.
  SendMessageA(ScriptListBox(dlg), LB_SETHORIZONTALEXTENT, (runner::kMaxLineLength + 6) * drovik::SystemCharWidth(), 0);
  FillKeywordList(dlg);
  Model().Initialise(GetTickCount());
  SetFocus(KeywordList(dlg));
  SendMessageA(KeywordList(dlg), LB_SETCURSEL, 0, 0);
  return FALSE;  // the focus is set
}

// --- The two lists ------------------------------------------------------------

// Enter: always the current keyword, never a script line.
void OnEnter(HWND dlg) {
  HWND keywords = KeywordList(dlg);
  if (GetFocus() == ScriptListBox(dlg)) SetFocus(keywords);
  if (SendMessageA(keywords, LB_GETCURSEL, 0, 0) != LB_ERR)
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_KEYWORD_LIST, LBN_DBLCLK), reinterpret_cast<LPARAM>(keywords));
}

void OnKeywordChosen(HWND dlg) {
  HWND keywords = KeywordList(dlg);
  LRESULT item = SendMessageA(keywords, LB_GETCURSEL, 0, 0);
  if (item == LB_ERR) return;
  int command = static_cast<int>(SendMessageA(keywords, LB_GETITEMDATA, item, 0));
  if (EdOpenParamDialog(dlg, command, nullptr) >= 0) return;
  Model().fReplaceLine = false;
  Model().EdInsertLine(ListBoxText(keywords, static_cast<int>(item)).c_str());
}

// Double-click on a script line: its command's dialog, for that line.
void OnReopenLine(HWND dlg) {
  std::vector<int> selected = theEditor->list.Selected();
  if (selected.empty()) return;
  std::optional<std::string> text = editor::LineText(theEditor->list.Entry(selected.front()));
  if (!text) {
    std::string caption = runner::LoadText(IDS_CAPTION_EDITOR);
    MessageBoxA(dlg, runner::LoadText(IDS_NO_MATCHING_COMMAND), caption.c_str(), MB_OK | MB_ICONSTOP);
    return;
  }
  editor::LineKeyword keyword = editor::KeywordOfLine(*text);
  // The list box's own search: the first item, in sorted order, that begins
  // with the keyword, whatever the case.
  HWND keywords = KeywordList(dlg);
  LRESULT item = SendMessageA(keywords, LB_FINDSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(keyword.keyword.c_str()));
  if (item == LB_ERR) {
    std::string caption = runner::LoadText(IDS_CAPTION_LBN_DBLCLK);
    MessageBoxA(dlg, runner::LoadText(IDS_NO_KEYWORD_MATCH), caption.c_str(), MB_OK);
    return;
  }
  int command = static_cast<int>(SendMessageA(keywords, LB_GETITEMDATA, item, 0));
  EdOpenParamDialog(dlg, command, keyword.arguments.c_str());
}

void OnControl(HWND dlg, int id, int notification) {
  if (id == IDOK) {
    OnEnter(dlg);
  } else if (id == IDC_KEYWORD_LIST && notification == LBN_DBLCLK) {
    OnKeywordChosen(dlg);
  } else if (id == IDC_SCRIPT_LIST && notification == LBN_SELCHANGE) {
    Model().OnSelectionChange();
  } else if (id == IDC_SCRIPT_LIST && notification == LBN_DBLCLK) {
    OnReopenLine(dlg);
  }
}

// --- The menu --------------------------------------------------------------------

void OnReplaceEscape(HWND dlg) {
  unsigned characters = AskEscapeCharacters(dlg);
  if (characters) Model().EdReplaceEscChar(characters & 0xFF, (characters >> 8) & 0xFF);
}

void OnMenuCommand(HWND dlg, int id) {
  editor::Editor& ed = Model();
  switch (id) {
    case IDM_ED_NEW: ed.EdFileNew(); break;
    case IDM_ED_OPEN: ed.EdFileOpen(); break;
    case IDM_ED_SAVE: ed.EdFileSave(false); break;
    case IDM_ED_SAVE_AS: ed.EdFileSave(true); break;
    case IDM_ED_DELETE_FILE: ed.EdFileDelete(); break;
    case IDM_ED_EXIT: PostMessageA(dlg, WM_CLOSE, 0, 0); break;
    case IDM_ED_CUT: ed.EdCutCopy(editor::EditorCommand::kCut); break;
    case IDM_ED_COPY: ed.EdCutCopy(editor::EditorCommand::kCopy); break;
    case IDM_ED_PASTE: ed.EdPaste(); break;
    case IDM_ED_DELETE: ed.EdDeleteLines(); break;
    case IDM_ED_REPLACE_ESC: OnReplaceEscape(dlg); break;
    case IDM_ED_DESELECT: ed.EdDeselect(); break;
    case IDM_ED_SELECT_ALL: ed.EdSelectAll(); break;
    case IDM_ED_EXECUTE: ed.Execute(); break;
    default: break;
  }
}

INT_PTR OnCommand(HWND dlg, int id, int notification, LPARAM lParam) {
  if (!theEditor) return FALSE;
  if (drovik::TakeHelpModeCommand(dlg, id, notification, lParam)) return TRUE;
  if (id >= 100)
    OnMenuCommand(dlg, id);
  else
    OnControl(dlg, id, notification);
  return TRUE;
}

INT_PTR OnMenuSelect(HWND dlg, UINT item, UINT flags, HMENU menu) {
  if (!drovik::TrackMenuCommand(item, flags, menu)) return FALSE;
  if (!(flags & MF_POPUP) || !theEditor) return FALSE;
  HMENU bar = GetMenu(dlg);
  HMENU popup = GetSubMenu(menu, static_cast<int>(item));
  if (popup && popup == GetSubMenu(bar, 0)) {
    Model().FileMenuState();
    return TRUE;
  }
  if (popup && popup == GetSubMenu(bar, 1)) {
    Model().EdMenuState();
    return TRUE;
  }
  return FALSE;
}

// Windows asks for the menu's states before it opens a menu and before it
// turns a shortcut key into the command of a menu item (TranslateAccelerator
// drops the command of a greyed item), so they are made current here, not
// only when a popup is highlighted.
INT_PTR OnInitMenu() {
  if (!theEditor) return FALSE;
  Model().FileMenuState();
  Model().EdMenuState();
  return TRUE;
}

INT_PTR OnEnterIdle(HWND dlg, WPARAM reason) {
  if (!drovik::OpenMenuHelpOnF1(dlg, reason)) return FALSE;
  return Answer(dlg, 0);
}

// --- Closing ---------------------------------------------------------------------

INT_PTR OnClose(HWND dlg) {
  // While the editor asks something (a message box, a file or parameter
  // dialog, each of which disables it), a close from outside, the main
  // window's Exit say, is refused: destroying the editor there would leave
  // the question's caller working in a freed model.
  if (!IsWindowEnabled(dlg)) return TRUE;
  if (theEditor && !Model().QueryClose()) return TRUE;
  drovik::app.hwndEditor = nullptr;
  DestroyWindow(dlg);
  return TRUE;
}

INT_PTR OnDestroy() {
  // Also when the main window goes and takes its owned windows along.
  drovik::app.hwndEditor = nullptr;
  theEditor.reset();
  return TRUE;
}

INT_PTR OnQuery(HWND dlg, WPARAM what, LPARAM lParam) {
  switch (what) {
    case kEdQueryMenuState:
      return Answer(dlg, static_cast<LONG_PTR>(GetMenuState(GetMenu(dlg), static_cast<UINT>(lParam), MF_BYCOMMAND)));
    case kEdQueryPaintNow:
      return Answer(dlg, RedrawWindow(dlg, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME) ? 1 : 0);
    case kEdQueryChanged: return Answer(dlg, theEditor ? Model().Record().fChanged : 0);
    case kEdQueryFocus: {
      HWND focus = GetFocus();
      return Answer(dlg, focus && IsChild(dlg, focus) ? GetDlgCtrlID(focus) : 0);
    }
    case kEdQueryIcon:
      return Answer(dlg, SendMessageA(dlg, WM_GETICON, ICON_BIG, 0) ==
                             reinterpret_cast<LRESULT>(LoadIconA(drovik::app.hInst, MAKEINTRESOURCEA(IDI_DROVIK))));
    default: return Answer(dlg, 0);
  }
}

}  // namespace

HWND CreateEditor(HWND mainWindow) {
  HWND dlg = CreateDialogA(drovik::app.hInst, MAKEINTRESOURCEA(IDD_EDITOR), mainWindow, EDDIALOGPROC);
  if (dlg) ShowWindow(dlg, SW_SHOW);
  return dlg;
}

editor::Editor* EditorOf(HWND editor) {
  return theEditor && theEditor->dlg == editor ? &theEditor->model : nullptr;
}

}  // namespace editor_win32

namespace {

// A parameter dialog's procedure, exported by the program under the name
// its command row gives (PARAM_DIALOG_PROC); null for none.
DLGPROC FindDialogProcedure(const char* name) {
  if (!name) return nullptr;
  FARPROC procedure = GetProcAddress(GetModuleHandleA(nullptr), name);
  return reinterpret_cast<DLGPROC>(reinterpret_cast<void*>(procedure));
}

}  // namespace

int EdInsertLine(HWND editor, const char* text) {
  editor::Editor* model = editor_win32::EditorOf(editor);
  return model ? model->EdInsertLine(text) : 0;
}

INT_PTR EdOpenParamDialog(HWND editor, int commandIndex, const char* arguments) {
  editor::Editor* model = editor_win32::EditorOf(editor);
  auto table = runner::CommandTable();
  if (!model || commandIndex < 0 || static_cast<std::size_t>(commandIndex) >= table.size()) return -1;
  const runner::CommandRow& row = table[commandIndex];
  DLGPROC procedure = FindDialogProcedure(row.dialogProcedure);
  if (!row.paramDialog || !procedure) return -1;
  model->fReplaceLine = arguments != nullptr;
  return DialogBoxParamA(drovik::app.hInst, MAKEINTRESOURCEA(row.paramDialog), editor, procedure,
                         reinterpret_cast<LPARAM>(arguments));
}

INT_PTR CALLBACK EDDIALOGPROC(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  using namespace editor_win32;
  switch (msg) {
    case WM_INITDIALOG: return OnInitDialog(dlg);
    case WM_COMMAND: return OnCommand(dlg, LOWORD(wParam), HIWORD(wParam), lParam);
    case WM_CLOSE: return OnClose(dlg);
    case WM_MENUSELECT: return OnMenuSelect(dlg, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
    case WM_INITMENU:
    case WM_INITMENUPOPUP: return OnInitMenu();
    case WM_ENTERIDLE: return OnEnterIdle(dlg, wParam);
    case WM_DESTROY: return OnDestroy();
    case WM_QUERY_EDITOR: return OnQuery(dlg, wParam, lParam);
    case drovik::WM_ED_SETTLE_CHANGES: return Answer(dlg, theEditor && Model().KeepsItsScriptForRecording() ? 1 : 0);
    default: return FALSE;
  }
}
