#include "win32_front_end.h"

#include <windows.h>

#include "command_line.h"
#include "drovik_app.h"
#include "ed_file_dialog.h"
#include "file_replace.h"
#include "frame.h"
#include "options_menu.h"
#include "ps_window.h"
#include "resources/drovik/resource.h"
#include "script_writer.h"
#include "status_window.h"
#include "texts.h"
#include "window_messages.h"

namespace drovik {

using runner::BoxAnswer;
using runner::BoxButtons;
using runner::BoxIcon;
using runner::BoxOwner;

BoxAnswer Win32FrontEnd::ShowMessage(BoxOwner owner, const char* text, const char* caption, BoxIcon icon,
                                     BoxButtons buttons) {
  HWND hwndOwner = owner == BoxOwner::kMainWindow ? app.hwndMain
                   : owner == BoxOwner::kCommandLine ? CommandLine()
                                                     : nullptr;
  ShowHistory();  // the rows as far as the run came
  UINT style = buttons == BoxButtons::kYesNo ? MB_YESNO : MB_OK;
  if (icon == BoxIcon::kStop) style |= MB_ICONSTOP;
  if (icon == BoxIcon::kQuestion) style |= MB_ICONQUESTION;
  int answer = MessageBoxA(hwndOwner, text, caption, style);
  return answer == IDYES ? BoxAnswer::kYes : answer == IDNO ? BoxAnswer::kNo : BoxAnswer::kOk;
}

namespace {

// The Options menu item that carries an option's check mark.
int MenuIdOf(runner::Option option) {
  return option == runner::Option::kShowStatus ? IDM_SHOW_STATUS : IDM_RUN_ICONIZED;
}

}  // namespace

bool Win32FrontEnd::IsOptionChecked(runner::Option option) {
  return drovik::IsOptionChecked(app.hwndMain, MenuIdOf(option));
}

void Win32FrontEnd::SetOptionChecked(runner::Option option, bool checked) {
  drovik::SetOptionChecked(app.hwndMain, MenuIdOf(option), checked);
}

void Win32FrontEnd::PostRunMessage(runner::RunMessage message) { PostMessageA(app.hwndMain, message, 0, 0); }

void Win32FrontEnd::PostClose() { PostMessageA(app.hwndMain, WM_CLOSE, 0, 0); }

// At most 253 characters of the line go to the interpreter.
std::string Win32FrontEnd::CommandLineText() { return drovik::CommandLineText(runner::kMaxLineLength); }

void Win32FrontEnd::SetCommandLineText(const char* text) { drovik::SetCommandLineText(text); }

void Win32FrontEnd::SetCommandLabel(const char* text) { drovik::SetCommandLabel(text); }

void Win32FrontEnd::ScrollHistory() { drovik::ScrollHistory(); }

// Posted, so the line runs as a message of its own, after what the step
// has served.
void Win32FrontEnd::PostCommandLineEnter() { PostMessageA(CommandLine(), WM_CHAR, '\r', 1); }

void Win32FrontEnd::EnableCommandLine(bool enable) {
  // A run's last rows show as it ends.
  if (enable) ShowHistory();
  EnableWindow(CommandLine(), enable);
}

void Win32FrontEnd::FocusCommandLine() { SetFocus(CommandLine()); }

void Win32FrontEnd::EnableCancel(bool enable) {
  EnableMenuItem(GetMenu(app.hwndMain), IDM_RUN_CANCEL, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void Win32FrontEnd::RepaintStatus() { StatusChanged(); }

void Win32FrontEnd::ShowPsWindow() { drovik::ShowPsWindow(app.hwndMain); }

bool Win32FrontEnd::IsEditorOpen() { return app.hwndEditor != nullptr; }

void Win32FrontEnd::CloseEditor() {
  if (app.hwndEditor) SendMessageA(app.hwndEditor, WM_CLOSE, 0, 0);
}

void Win32FrontEnd::PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: leave it for the main message loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // The editor's shortcut and dialog keys are the main message loop's to
    // serve, not the run's.
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

std::optional<std::string> Win32FrontEnd::FindScriptFile(const char* name) {
  OFSTRUCT of{};
  of.cBytes = sizeof of;
  if (OpenFile(name, &of, OF_EXIST) == HFILE_ERROR) return std::nullopt;
  return FittingPath(of.szPathName);
}

// --- Keystroke recording ------------------------------------------------------

void Win32FrontEnd::SetMainTitle(const char* text) { SetWindowTextA(app.hwndMain, text); }

// The session window being recorded keeps the keyboard.
void Win32FrontEnd::MinimizeMain() { ShowWindow(app.hwndMain, SW_SHOWMINNOACTIVE); }

std::optional<std::string> Win32FrontEnd::MakeTempFile(const char* prefix) {
  char dir[MAX_PATH];
  DWORD n = GetTempPathA(sizeof dir, dir);
  if (n == 0 || n >= sizeof dir) return std::nullopt;
  char name[MAX_PATH];
  if (!GetTempFileNameA(dir, prefix, 0, name)) return std::nullopt;
  HFILE file = _lcreat(name, 0);
  if (file == HFILE_ERROR) return std::nullopt;
  _lclose(file);
  return std::string(name);
}

bool Win32FrontEnd::AppendLines(const std::string& path, std::span<const std::string> lines) {
  return runner::AppendScriptLines(path, lines);
}

bool Win32FrontEnd::ChooseSaveScript(runner::ScriptRecord& record) {
  return EdFileSaveAs(app.hwndMain, record) != 0;
}

bool Win32FrontEnd::EditorKeepsItsScript() {
  return app.hwndEditor && SendMessageA(app.hwndEditor, WM_ED_SETTLE_CHANGES, 0, 0) != 0;
}

long Win32FrontEnd::CopyRecording(const std::string& source, const std::string& target) {
  return file_replace::LZCopyOnto(source, target);
}

void Win32FrontEnd::RemoveFile(const std::string& path) {
  if (!path.empty()) DeleteFileA(path.c_str());
}

}  // namespace drovik
