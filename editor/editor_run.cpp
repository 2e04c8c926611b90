// Escape-character replacement and the execution of the selected lines.
#include <algorithm>

#include "editor.h"
#include "list_entry.h"
#include "texts.h"

namespace editor {

void Editor::EdReplaceEscChar(unsigned char oldChar, unsigned char newChar) {
  // Replacing by nothing would end every line at the old character.
  if (newChar == 0 && oldChar != 0) {
    fe_.Beep();
    return;
  }
  {
    QuietList quiet(list_);
    for (int i = 0; i < list_.Count(); ++i) {
      std::string text = LineTextOrEmpty(list_.Entry(i));
      if (oldChar != 0) std::replace(text.begin(), text.end(), static_cast<char>(oldChar), static_cast<char>(newChar));
      list_.Delete(i);
      list_.Insert(i, FormatEntry(i + 1, text));
    }
  }
  Record().fChanged = 1;
  EnableExecute(false);
}

void Editor::Execute() {
  if (runner_.nRunState == runner::RS_RUNNING) {
    std::string caption = runner::LoadText(IDS_EDITOR_TITLE);
    fe_.ShowMessage(runner::LoadText(IDS_ALREADY_RUNNING), caption.c_str(), Icon::kStop, Buttons::kOk);
    return;
  }
  ExecuteSelection();
}

void Editor::ExecuteSelection() {
  std::vector<int> selected = list_.Selected();
  // Execute! is greyed without a selection; a shortcut cannot run nothing.
  if (selected.empty()) return;
  int lines = static_cast<int>(selected.size());
  std::unique_ptr<runner::CommandBlock> block = runner::CommandBlock::Allocate(lines);
  if (!block) {
    std::string caption = runner::LoadText(IDS_CAPTION_EXECUTE_SELECTION);
    fe_.ShowMessage(runner::LoadText(IDS_NO_MEMORY), caption.c_str(), Icon::kStop, Buttons::kOk);
    return;
  }
  for (int i = 0; i < lines; ++i) block->SetLine(i, LineTextOrEmpty(list_.Entry(selected[i])).c_str());
  runner_.TakeBlock(std::move(block));
  fe_.PostRunBlock();
}

}  // namespace editor
