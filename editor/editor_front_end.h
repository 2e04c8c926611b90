// What the editor's model needs from its front end: the map of everything
// it asks of the platform beyond its script list. The Win32 editor window
// implements it with message boxes, its menu, the clipboard, the common
// file dialogs and LZCopy; tests implement it with plain code.
#pragma once

#include <optional>
#include <string>

namespace editor {

// The commands of the editor's menu that the model enables, grays or is
// told apart by; the front end maps each to its menu item.
enum class EditorCommand {
  kSave,
  kSaveAs,
  kCut,
  kCopy,
  kPaste,
  kDeleteLines,
  kReplaceEscape,
  kDeselect,
  kSelectAll,
  kExecute,
};

enum class Icon { kNone, kStop, kQuestion };
enum class Buttons { kOk, kYesNo, kYesNoCancel };
enum class Answer { kOk, kYes, kNo, kCancel };

// The file dialogs of the File menu: Open and Delete want an existing file,
// Save As asks before it overwrites one.
enum class FileDialogKind { kOpen, kDelete, kSaveAs };

class EditorFrontEnd {
 public:
  virtual ~EditorFrontEnd() = default;

  // A message box owned by the editor window.
  virtual Answer ShowMessage(const char* text, const char* caption, Icon icon, Buttons buttons) = 0;
  virtual void Beep() = 0;
  virtual void SetTitle(const char* title) = 0;

  // The editor's menu: items by command, and the menu bar's redraw.
  virtual void EnableMenuItem(EditorCommand command, bool enable) = 0;
  virtual void DrawMenuBar() = 0;

  // The system clipboard's plain text.
  virtual bool HasClipboardText() = 0;
  virtual std::optional<std::string> ClipboardText() = 0;
  // False when the text could not be put on the clipboard.
  virtual bool SetClipboardText(const std::string& text) = 0;

  // Posts the script list's selection-change notification to the editor.
  virtual void PostSelectionChange() = 0;

  // The full path of the file the user chose; nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(FileDialogKind kind) = 0;
  // A new, empty temporary file (prefix "ed"); empty when none can be made.
  virtual std::string MakeTempFile() = 0;
  // Replaces the whole content of to with the content of from.
  virtual bool CopyFileOnto(const std::string& from, const std::string& to) = 0;

  // Asks the runner's main window to run the block it was handed.
  virtual void PostRunBlock() = 0;
};

}  // namespace editor
