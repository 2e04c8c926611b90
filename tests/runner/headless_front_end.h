// A front end without windows: posted messages go into a queue that Run()
// works off, the history is a list of rows, message boxes are recorded and
// answered with a preset answer.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "front_end.h"
#include "runner.h"

struct ShownBox {
  runner::BoxOwner owner;
  std::string text;
  std::string caption;
  runner::BoxIcon icon;
  runner::BoxButtons buttons;
};

class HeadlessFrontEnd : public runner::NullFrontEnd {
 public:
  enum class Posted { kRunStep, kRunEnd, kRunFile, kRunBlock, kEnter, kCommand, kClose };
  struct Message {
    Posted what;
    int command = 0;
    long lParam = 0;
  };

  void Attach(runner::Runner* r) { runner_ = r; }

  // Dispatches posted messages until the queue is empty, the main window
  // closed, or maxMessages were handled (a guard against endless scripts).
  void Run(int maxMessages = 100000);

  // Types a line at the command line and presses Enter.
  void Type(const std::string& line);

  runner::BoxAnswer ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                runner::BoxIcon icon, runner::BoxButtons buttons) override;
  void PostRunMessage(runner::RunMessage m) override;
  void PostCommand(int command, long lParam) override { queue.push_back({Posted::kCommand, command, lParam}); }
  void PostClose() override { queue.push_back({Posted::kClose}); }
  void SetCommandLabel(const char* text) override { label_ = text; }
  void ScrollHistory() override;
  void PostCommandLineEnter() override { queue.push_back({Posted::kEnter}); }
  void EnableCommandLine(bool enable) override { commandLineEnabled = enable; }
  void EnableCancel(bool enable) override { cancelEnabled = enable; }
  void RepaintStatus() override { ++statusRepaints; }
  void ShowPsWindow() override { ++psWindowShown; }
  bool IsEditorOpen() override { return editorOpen; }
  void CloseEditor() override {
    ++editorCloseRequests;
    if (!editorRefusesClose) editorOpen = false;
  }
  void PumpMessages() override {
    if (onPump) onPump();
  }
  std::optional<std::string> FindScriptFile(const char* name) override;

  std::deque<Message> queue;
  std::vector<std::string> history;  // label + text of every row scrolled out of the command line
  std::vector<ShownBox> boxes;
  runner::BoxAnswer answer = runner::BoxAnswer::kYes;  // for Yes/No boxes
  bool closed = false;                                 // the main window was destroyed
  bool commandLineEnabled = true;
  bool cancelEnabled = false;
  bool editorOpen = false;
  bool editorRefusesClose = false;
  int editorCloseRequests = 0;
  int statusRepaints = 0;
  int psWindowShown = 0;
  std::function<void()> onPump;

 private:
  runner::Runner* runner_ = nullptr;
  std::string label_ = " Command => ";
};
