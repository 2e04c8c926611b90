// A front end without windows for tests: the history is a list of rows,
// message boxes are recorded and answered with a preset answer.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "front_end.h"
#include "queued_front_end.h"
#include "runner.h"

struct ShownBox {
  runner::BoxOwner owner;
  std::string text;
  std::string caption;
  runner::BoxIcon icon;
  runner::BoxButtons buttons;
};

class HeadlessFrontEnd : public runner::QueuedFrontEnd {
 public:
  void Attach(runner::Runner* r) { QueuedFrontEnd::Attach(*r); }

  // Types a line at the command line and presses Enter.
  void Type(const std::string& line);

  runner::BoxAnswer ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                runner::BoxIcon icon, runner::BoxButtons buttons) override;
  void SetCommandLabel(const char* text) override { label_ = text; }
  void ScrollHistory() override;
  void EnableCommandLine(bool enable) override { commandLineEnabled = enable; }
  void EnableCancel(bool enable) override { cancelEnabled = enable; }
  void RepaintStatus() override { ++statusRepaints; }
  void ShowPsWindow() override { ++psWindowShown; }
  bool IsEditorOpen() override { return editorOpen; }
  void CloseEditor() override {
    ++editorCloseRequests;
    if (!editorRefusesClose) editorOpen = false;
  }
  // Between two lines the test may act (post a close, say); the posted
  // messages themselves wait for Run.
  void PumpMessages() override {
    if (onPump) onPump();
  }
  std::optional<std::string> FindScriptFile(const char* name) override;

  // Recording: real files in the folders the test names.
  void SetMainTitle(const char* text) override { title = text; }
  void MinimizeMain() override { minimized = true; }
  std::optional<std::string> MakeTempFile(const char* prefix) override;
  bool AppendLines(const std::string& path, std::span<const std::string> lines) override;
  bool ChooseSaveScript(runner::ScriptRecord& record) override;
  bool EditorKeepsItsScript() override {
    ++editorQuestions;
    return editorKeepsScript;
  }
  long CopyRecording(const std::string& source, const std::string& target) override;
  void RemoveFile(const std::string& path) override { std::remove(path.c_str()); }

  std::vector<std::string> history;  // label + text of every row scrolled out of the command line
  std::vector<ShownBox> boxes;
  runner::BoxAnswer answer = runner::BoxAnswer::kYes;  // for Yes/No boxes
  bool commandLineEnabled = true;
  bool cancelEnabled = false;
  bool editorOpen = false;
  bool editorRefusesClose = false;
  int editorCloseRequests = 0;
  int statusRepaints = 0;
  int psWindowShown = 0;
  std::function<void()> onPump;
  std::string title;
  bool minimized = false;
  std::string tempDir;                // where MakeTempFile makes its files
  std::optional<std::string> saveAs;  // the path chosen in Save As; nothing: Cancel
  int saveDialogs = 0;
  std::function<void()> onSaveDialog;  // while the Save As dialog is open
  bool editorKeepsScript = false;      // the editor's answer before a recording is saved
  int editorQuestions = 0;

 private:
  std::string label_ = " Command => ";
};
