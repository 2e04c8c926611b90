#include "editor_front_end_win32.h"

#include <cstring>

#include "drovik_app.h"
#include "editor_resource.h"
#include "ed_file_dialog.h"
#include "file_replace.h"
#include "front_end.h"
#include "texts.h"

namespace editor_win32 {

using editor::Answer;
using editor::Buttons;
using editor::Icon;

Answer Win32EditorFrontEnd::ShowMessage(const char* text, const char* caption, Icon icon, Buttons buttons) {
  UINT style = buttons == Buttons::kYesNoCancel ? MB_YESNOCANCEL : buttons == Buttons::kYesNo ? MB_YESNO : MB_OK;
  if (icon == Icon::kStop) style |= MB_ICONSTOP;
  if (icon == Icon::kQuestion) style |= MB_ICONQUESTION;
  switch (MessageBoxA(dlg_, text, caption, style)) {
    case IDYES: return Answer::kYes;
    case IDNO: return Answer::kNo;
    case IDCANCEL: return Answer::kCancel;
    default: return Answer::kOk;
  }
}

void Win32EditorFrontEnd::Beep() { MessageBeep(0); }

void Win32EditorFrontEnd::SetTitle(const char* title) { SetWindowTextA(dlg_, title); }

namespace {

// The menu item of each command the model names: the one place the two meet.
struct CommandItem {
  editor::EditorCommand command;
  UINT item;
};
constexpr CommandItem kCommandItems[] = {
    {editor::EditorCommand::kSave, IDM_ED_SAVE},
    {editor::EditorCommand::kSaveAs, IDM_ED_SAVE_AS},
    {editor::EditorCommand::kCut, IDM_ED_CUT},
    {editor::EditorCommand::kCopy, IDM_ED_COPY},
    {editor::EditorCommand::kPaste, IDM_ED_PASTE},
    {editor::EditorCommand::kDeleteLines, IDM_ED_DELETE},
    {editor::EditorCommand::kReplaceEscape, IDM_ED_REPLACE_ESC},
    {editor::EditorCommand::kDeselect, IDM_ED_DESELECT},
    {editor::EditorCommand::kSelectAll, IDM_ED_SELECT_ALL},
    {editor::EditorCommand::kExecute, IDM_ED_EXECUTE},
};

UINT MenuItemOf(editor::EditorCommand command) {
  for (const CommandItem& row : kCommandItems)
    if (row.command == command) return row.item;
  return 0;
}

}  // namespace

void Win32EditorFrontEnd::EnableMenuItem(editor::EditorCommand command, bool enable) {
  ::EnableMenuItem(GetMenu(dlg_), MenuItemOf(command), MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void Win32EditorFrontEnd::DrawMenuBar() { ::DrawMenuBar(dlg_); }

bool Win32EditorFrontEnd::HasClipboardText() { return IsClipboardFormatAvailable(CF_TEXT) != 0; }

std::optional<std::string> Win32EditorFrontEnd::ClipboardText() {
  if (!OpenClipboard(dlg_)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(data))) {
      // Another program's block need not end with a NUL inside its size.
      text = std::string(p, strnlen(p, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool Win32EditorFrontEnd::SetClipboardText(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1);
  if (!block) return false;
  if (char* p = static_cast<char*>(GlobalLock(block))) {
    std::memcpy(p, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
  }
  if (!OpenClipboard(dlg_)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  // From here on the block is the clipboard's.
  bool given = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  if (!given) GlobalFree(block);
  return given;
}

void Win32EditorFrontEnd::PostSelectionChange() {
  PostMessageA(dlg_, WM_COMMAND, MAKEWPARAM(IDC_SCRIPT_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(dlg_, IDC_SCRIPT_LIST)));
}

std::optional<std::string> Win32EditorFrontEnd::ChooseFile(editor::FileDialogKind kind) {
  std::string path;
  bool chosen = kind == editor::FileDialogKind::kSaveAs ? EdFileDialog(dlg_, 0, drovik::kSaveFlags, true, &path)
                : kind == editor::FileDialogKind::kDelete
                    ? EdFileDialog(dlg_, IDS_DELETE_TITLE, drovik::kOpenFlags, false, &path)
                    : EdFileDialog(dlg_, 0, drovik::kOpenFlags, false, &path);
  if (!chosen) return std::nullopt;
  return path;
}

std::string Win32EditorFrontEnd::MakeTempFile() {
  char dir[MAX_PATH] = "";
  char path[MAX_PATH] = "";
  DWORD n = GetTempPathA(sizeof dir, dir);
  if (n == 0 || n >= sizeof dir) return std::string();
  // A unique number chosen by the platform; the file is created empty.
  if (!GetTempFileNameA(dir, "ed", 0, path)) return std::string();
  return path;
}

bool Win32EditorFrontEnd::CopyFileOnto(const std::string& from, const std::string& to) {
  return file_replace::LZCopyOnto(from, to) >= 0;
}

void Win32EditorFrontEnd::PostRunBlock() { PostMessageA(drovik::app.hwndMain, runner::WM_RUN_BLOCK, 0, 0); }

}  // namespace editor_win32
