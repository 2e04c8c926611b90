// The editor's lines: insertion, replacement, renumbering, the menu states
// and the title.
#include "editor.h"
#include "list_entry.h"
#include "texts.h"

namespace editor {

Editor::Editor(ScriptList& list, EditorFrontEnd& frontEnd, runner::Runner& runner)
    : list_(list), fe_(frontEnd), runner_(runner) {}

void Editor::Initialise(std::uint32_t tickCount) {
  SetTitle();
  // The editor opens on the script that the runner last chose or ran.
  if (Record().szName[0]) EdFileLoad();
  // Keeps the low 16 bits of the tick count, so 0x12345 starts the counter at 0x2345.
  labelCounter = static_cast<std::uint16_t>(tickCount & 0xFFFF);
}

int Editor::EdInsertLine(const char* text) {
  if (fReplaceLine) return EdReplaceLine(text);
  std::vector<int> selected = list_.Selected();
  int count = list_.Count();
  int at = 0;
  if (selected.empty()) {
    list_.Append(FormatEntry(count + 1, text));
    list_.SetCaret(count);
  } else {
    QuietList quiet(list_);
    at = selected.front();
    // The number written here is provisional. With 5 lines and an insertion at index 2, the entry
    // starts as 6, and EdRenumber(2) turns it into 3 and moves the following numbers up by one.
    list_.Insert(at, FormatEntry(count + 1, text));
    EdRenumber(at);
    // The new line went in above the whole selection, so each selected line now sits one index
    // further down.
    Reselect(selected, 1);
  }
  Record().fChanged = 1;
  return at;
}

int Editor::EdReplaceLine(const char* text) {
  std::vector<int> selected = list_.Selected();
  // Nothing to replace: the line is not lost but appended.
  if (selected.empty()) {
    int count = list_.Count();
    list_.Append(FormatEntry(count + 1, text));
    list_.SetCaret(count);
    Record().fChanged = 1;
    return count;
  }
  int at = selected.front();
  // Only the first selected line is replaced. The new entry takes the same index and so the same
  // number, which is why no renumbering follows.
  list_.Delete(at);
  list_.Insert(at, FormatEntry(at + 1, text));
  list_.Select(at, true);
  Record().fChanged = 1;
  return at;
}

// Rewrites the entries from index from to the end, each as its index plus one, by deleting and
// re-inserting it with its text. The count is the same after each step, and a from at or past the
// end changes nothing, as after deleting the last lines.
void Editor::EdRenumber(int from) {
  QuietList quiet(list_);
  for (int i = list_.Count() - 1; i >= from; --i) {
    std::string text = LineTextOrEmpty(list_.Entry(i));
    list_.Delete(i);
    list_.Insert(i, FormatEntry(i + 1, text));
  }
}

// The indexes are those from before an insertion, and shift is the number of lines put in above
// them: 2 and 4 with a shift of 3 select 5 and 7.
void Editor::Reselect(const std::vector<int>& selected, int shift) {
  for (int index : selected) list_.Select(index + shift, true);
}

void Editor::EnableExecute(bool enable) {
  fe_.EnableMenuItem(EditorCommand::kExecute, enable);
  fe_.DrawMenuBar();
}

void Editor::OnSelectionChange() {
  EnableExecute(!list_.Selected().empty());
  EdMenuState();
}

void Editor::EdMenuState() {
  bool anySelected = !list_.Selected().empty();
  bool anyLine = list_.Count() > 0;
  fe_.EnableMenuItem(EditorCommand::kPaste, fe_.HasClipboardText());
  using enum EditorCommand;
  for (EditorCommand command : {kCut, kCopy, kDeleteLines, kDeselect}) fe_.EnableMenuItem(command, anySelected);
  for (EditorCommand command : {kReplaceEscape, kSelectAll}) fe_.EnableMenuItem(command, anyLine);
}

void Editor::FileMenuState() {
  bool anyLine = list_.Count() > 0;
  for (EditorCommand command : {EditorCommand::kSave, EditorCommand::kSaveAs}) fe_.EnableMenuItem(command, anyLine);
}

std::string EditorTitle(const runner::ScriptRecord& rec) {
  std::string title = runner::LoadText(IDS_EDITOR_TITLE);
  title += " - ";
  title += rec.szName[0] ? rec.szName : runner::LoadText(IDS_UNTITLED);
  return title;
}

void Editor::SetTitle() { fe_.SetTitle(EditorTitle(Record()).c_str()); }

}  // namespace editor
