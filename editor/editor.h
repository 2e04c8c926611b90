// The script editor's model: the operations of the editor window on its
// script list, over the front end and the runner's shared state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor_front_end.h"
#include "runner.h"
#include "script_list.h"

namespace editor {

class Editor {
 public:
  Editor(ScriptList& list, EditorFrontEnd& frontEnd, runner::Runner& runner);

  // The window was created: title, the runner's current script loaded into
  // the list, and the label counter seeded from the tick count.
  void Initialise(std::uint32_t tickCount);

  // --- Lines -----------------------------------------------------------
  // Puts a built line into the script list: before the first selected line,
  // or at the end when none is selected; with fReplaceLine set it replaces
  // the first selected line instead. Returns the index of the inserted
  // line, or 0 when it was appended.
  int EdInsertLine(const char* text);
  int EdReplaceLine(const char* text);
  // Rewrites the numbers of the entries from index from to the end; the
  // rewritten entries lose their selection.
  void EdRenumber(int from);

  // --- Menu states -------------------------------------------------------
  void OnSelectionChange();
  void EdMenuState();
  void FileMenuState();
  void EnableExecute(bool enable);

  // --- Clipboard and selection ---------------------------------------------
  // command is kCut or kCopy.
  int EdCutCopy(EditorCommand command);
  int EdPaste();
  int EdDeleteLines();
  void EdSelectAll();
  void EdDeselect();

  // --- Escape character and execution -------------------------------------
  void EdReplaceEscChar(unsigned char oldChar, unsigned char newChar);
  // Command 170: refused while a script runs, else ExecuteSelection.
  void Execute();
  void ExecuteSelection();

  // --- Files -------------------------------------------------------------
  Answer EdQuerySave();
  void EdFileNew();
  void EdFileOpen();
  // 1 saved, 0 not saved (cancelled or failed; a failure was reported).
  int EdFileSave(bool saveAs);
  int EdFileSaveAs();
  void EdFileDelete();
  // 1 loaded, 0 when the file could not be opened (the list is untouched).
  int EdFileLoad();
  void SetTitle();

  // Closing: false when the user cancelled the question about changes.
  bool QueryClose();
  // Before a recording is saved, which makes it the current script: with
  // unsaved lines the editor asks its question first. True when the lines
  // stay unsaved (Cancel, or a save that failed): then the editor keeps its
  // name and changes, and the recording must not take them.
  bool KeepsItsScriptForRecording();

  // --- State ---------------------------------------------------------------
  bool fReplaceLine = false;
  std::uint16_t labelCounter = 0;

  runner::ScriptRecord& Record() { return *runner_.pScriptRec(); }
  ScriptList& List() { return list_; }

 private:
  // The prompt step before a changed script is dropped: false on Cancel.
  bool PromptToSave();
  void OpenChosenFile();
  void ClearRecord();
  void Reselect(const std::vector<int>& selected, int shift);
  std::string CurrentPath();
  // Reports a failed save; the script keeps its (new) name and counts as
  // changed.
  int NotSaved(bool copyFailed);

  ScriptList& list_;
  EditorFrontEnd& fe_;
  runner::Runner& runner_;
};

// The editor window's title: the editor's name and the script's, or
// "(Untitled)".
std::string EditorTitle(const runner::ScriptRecord& rec);

}  // namespace editor
