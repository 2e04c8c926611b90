// The Edit menu: lines through the clipboard, and the selection.
#include "clipboard_text.h"
#include "editor.h"
#include "list_entry.h"

namespace editor {

int Editor::EdCutCopy(EditorCommand command) {
  std::vector<int> selected = list_.Selected();
  if (selected.empty()) return 0;
  std::vector<std::string> lines;
  lines.reserve(selected.size());
  for (int index : selected) lines.push_back(LineTextOrEmpty(list_.Entry(index)));
  if (!fe_.SetClipboardText(JoinClipboardLines(lines))) return 0;
  if (command == EditorCommand::kCut) EdDeleteLines();
  return 1;
}

int Editor::EdPaste() {
  if (!fe_.HasClipboardText()) return 0;
  std::optional<std::string> text = fe_.ClipboardText();
  if (!text) return 0;
  std::vector<std::string> lines = SplitClipboardText(*text);
  if (lines.empty()) return 0;

  std::vector<int> selected = list_.Selected();
  bool inserting = !selected.empty();
  // Pasted lines go in above the first selected line, or after the last line when nothing is
  // selected.
  int at = inserting ? selected.front() : list_.Count();
  int pasted = static_cast<int>(lines.size());
  {
    QuietList quiet(list_);
    for (int i = 0; i < pasted; ++i) list_.Insert(at + i, FormatEntry(at + i + 1, lines[i]));
    if (inserting) {
      // The pasted entries already carry their numbers, but the lines pushed down do not. Two
      // lines pasted at index 3 become 4 and 5, and renumbering starts at index 5.
      EdRenumber(at + pasted);
      Reselect(selected, pasted);
    }
  }
  Record().fChanged = 1;
  fe_.PostSelectionChange();
  return 1;
}

int Editor::EdDeleteLines() {
  std::vector<int> selected = list_.Selected();
  if (selected.empty()) return 0;
  {
    QuietList quiet(list_);
    // Runs from the last index to the first, because a deletion shifts the lines below it. With 2
    // and 5 selected, deleting 2 first would move the other line to 4.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) list_.Delete(*it);
    EdRenumber(selected.front());
  }
  Record().fChanged = 1;
  fe_.PostSelectionChange();
  return 1;
}

void Editor::EdSelectAll() {
  list_.SelectAll(true);
  EnableExecute(true);
}

void Editor::EdDeselect() {
  list_.SelectAll(false);
  EnableExecute(false);
}

}  // namespace editor
