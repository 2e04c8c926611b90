// The editor model's front end on the real editor window: message boxes,
// its menu, the clipboard, the file dialogs, LZCopy and the runner's main
// window.
#pragma once

#include <windows.h>

#include "editor_front_end.h"

namespace editor_win32 {

class Win32EditorFrontEnd : public editor::EditorFrontEnd {
 public:
  explicit Win32EditorFrontEnd(HWND editorWindow) : dlg_(editorWindow) {}

  editor::Answer ShowMessage(const char* text, const char* caption, editor::Icon icon,
                             editor::Buttons buttons) override;
  void Beep() override;
  void SetTitle(const char* title) override;
  void EnableMenuItem(editor::EditorCommand command, bool enable) override;
  void DrawMenuBar() override;
  bool HasClipboardText() override;
  std::optional<std::string> ClipboardText() override;
  bool SetClipboardText(const std::string& text) override;
  void PostSelectionChange() override;
  std::optional<std::string> ChooseFile(editor::FileDialogKind kind) override;
  std::string MakeTempFile() override;
  bool CopyFileOnto(const std::string& from, const std::string& to) override;
  void PostRunBlock() override;

 private:
  HWND dlg_;
};

}  // namespace editor_win32
