// The File menu: New, Open, Save, Save As, Delete, and loading and saving
// the script list.
#include <cstdio>

#include "editor.h"
#include "list_entry.h"
#include "script_file.h"
#include "script_reader.h"
#include "texts.h"

namespace editor {
namespace {

// A text of the string table with its "%s" filled in.
std::string FormatText(unsigned id, const char* value) {
  std::string format = runner::LoadText(id);
  char text[runner::kTextBufferSize * 2];
  std::snprintf(text, sizeof text, format.c_str(), value);
  return text;
}

std::string EditorCaption() { return runner::LoadText(IDS_EDITOR_TITLE); }

bool FileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// Writes the list into a new file; false (and no file left) when that fails.
bool WriteNewFile(const ScriptList& list, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = EdFileWrite(list, file);
  if (std::fclose(file) != 0) written = false;
  if (!written) std::remove(path.c_str());
  return written;
}

std::uint16_t LineCount(int count) { return static_cast<std::uint16_t>(count > 0xFFFF ? 0xFFFF : count); }

}  // namespace

std::string Editor::CurrentPath() { return Record().Path(); }

void Editor::ClearRecord() { Record() = runner::ScriptRecord{}; }

Answer Editor::EdQuerySave() {
  const char* name = Record().szName[0] ? Record().szName : nullptr;
  std::string untitled = runner::LoadText(IDS_UNTITLED);
  std::string text = FormatText(IDS_QUERY_SAVE, name ? name : untitled.c_str());
  std::string caption = EditorCaption();
  Answer answer = fe_.ShowMessage(text.c_str(), caption.c_str(), Icon::kQuestion, Buttons::kYesNoCancel);
  if (answer == Answer::kYes && list_.Count() == 0 &&
      fe_.ShowMessage(runner::LoadText(IDS_EMPTY_FILE_SAVE), caption.c_str(), Icon::kStop, Buttons::kYesNo) ==
          Answer::kNo)
    return Answer::kCancel;
  return answer;
}

bool Editor::PromptToSave() {
  if (!Record().fChanged) return true;
  Answer answer = EdQuerySave();
  if (answer == Answer::kCancel) return false;
  // Whatever the save's outcome, the operation goes on.
  if (answer == Answer::kYes) EdFileSave(false);
  return true;
}

bool Editor::QueryClose() {
  if (!PromptToSave()) return false;
  // While a script runs the runner still uses the record.
  if (runner_.nRunState != runner::RS_RUNNING) ClearRecord();
  return true;
}

bool Editor::KeepsItsScriptForRecording() {
  if (!Record().fChanged) return false;
  Answer answer = EdQuerySave();
  if (answer == Answer::kCancel) return true;
  if (answer == Answer::kYes) EdFileSave(false);
  return answer == Answer::kYes && Record().fChanged;
}

void Editor::EdFileNew() {
  if (PromptToSave()) {
    list_.Clear();
    ClearRecord();
    SetTitle();
  }
  // Greyed also when the question was cancelled, as the menu's rule has it.
  EnableExecute(false);
}

void Editor::EdFileOpen() {
  OpenChosenFile();
  // Greyed also when the question or the dialog was cancelled.
  EnableExecute(false);
}

void Editor::OpenChosenFile() {
  if (Record().fChanged) {
    if (!PromptToSave()) return;
    ClearRecord();
  }
  std::optional<std::string> chosen = fe_.ChooseFile(FileDialogKind::kOpen);
  if (!chosen || !Record().SetPath(*chosen)) return;
  Record().fChanged = 0;
  EdFileLoad();
}

int Editor::EdFileSaveAs() {
  std::optional<std::string> chosen = fe_.ChooseFile(FileDialogKind::kSaveAs);
  if (!chosen || !Record().SetPath(*chosen)) return 0;
  Record().fChanged = 0;
  return 1;
}

int Editor::EdFileSave(bool saveAs) {
  if ((!Record().szName[0] || saveAs) && !EdFileSaveAs()) return 0;
  std::string path = CurrentPath();
  Record().nFileLines = LineCount(list_.Count());

  if (FileExists(path)) {
    // The new content is complete in a temporary file before the existing
    // file is touched.
    std::string temp = fe_.MakeTempFile();
    if (temp.empty() || !WriteNewFile(list_, temp)) return NotSaved(false);
    // On a failed copy the temporary file stays: it may hold the only
    // complete copy of the lines.
    if (!fe_.CopyFileOnto(temp, path)) return NotSaved(true);
    std::remove(temp.c_str());
  } else if (!WriteNewFile(list_, path)) {
    return NotSaved(false);
  }
  SetTitle();
  Record().fChanged = 0;
  return 1;
}

int Editor::NotSaved(bool copyFailed) {
  if (copyFailed) {
    std::string caption = runner::LoadText(IDS_CAPTION_EDFILESAVE);
    fe_.ShowMessage(runner::LoadText(IDS_LZCOPY_FAILED), caption.c_str(), Icon::kNone, Buttons::kOk);
  } else {
    std::string text = FormatText(IDS_SAVE_FAILED, Record().szName);
    std::string caption = EditorCaption();
    fe_.ShowMessage(text.c_str(), caption.c_str(), Icon::kStop, Buttons::kOk);
  }
  // Not saved: the lines stay changed under the name the user gave them
  // (after Save As the new one, so a later Save does not write into the
  // file the user meant to keep), and the title shows that name.
  Record().fChanged = 1;
  SetTitle();
  return 0;
}

int Editor::EdFileLoad() {
  SetTitle();
  std::FILE* file = std::fopen(CurrentPath().c_str(), "rb");
  if (!file) return 0;
  QuietList quiet(list_);
  list_.Clear();
  char line[runner::kReadLimit + 1];
  int count = 0;
  while (runner::ReadScriptLine(file, line, runner::kReadLimit) != -1) list_.Append(FormatEntry(++count, line));
  std::fclose(file);
  Record().nFileLines = LineCount(count);
  return 1;
}

void Editor::EdFileDelete() {
  std::optional<std::string> chosen = fe_.ChooseFile(FileDialogKind::kDelete);
  if (!chosen) return;
  const std::string& path = *chosen;
  if (Record().szName[0] && CurrentPath() == path) {
    std::string name = path.substr(path.find_last_of("\\/") + 1);
    std::string text = FormatText(IDS_QUERY_DELETE_OPEN, name.c_str());
    std::string caption = EditorCaption();
    if (fe_.ShowMessage(text.c_str(), caption.c_str(), Icon::kStop, Buttons::kYesNo) != Answer::kYes) return;
    list_.Clear();
    ClearRecord();
    SetTitle();
    EnableExecute(false);
  }
  std::remove(path.c_str());
}

}  // namespace editor
