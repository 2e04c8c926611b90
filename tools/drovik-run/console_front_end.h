// The runner's front end for a console: a queue of posted messages in place
// of the main window's, the history printed as lines scroll into it, and
// message boxes printed and answered with their default button.
#pragma once

#include <deque>
#include <ostream>
#include <string>

#include "front_end.h"
#include "runner.h"

namespace drovik_run {

// One posted message.
struct Posted {
  enum Kind { kRun, kEnter, kCommand, kClose } kind;
  runner::RunMessage run = runner::WM_RUN_STEP;
  int command = 0;
  long lParam = 0;
};

class ConsoleFrontEnd : public runner::NullFrontEnd {
 public:
  explicit ConsoleFrontEnd(std::ostream& out);

  // The runner whose posted messages this front end dispatches.
  void Attach(runner::Runner& runner) { runner_ = &runner; }

  // Takes the next posted message; false when the queue is empty.
  bool Next(Posted* message);
  // Hands one message to the runner's handler.
  void Dispatch(const Posted& message);

  // WM_CLOSE came and the runner agreed.
  bool closed() const { return closed_; }
  // A run began (the command line was disabled for it).
  bool runStarted() const { return runStarted_; }
  // A run was ended by a posted WM_RUN_END: an error or a refused start.
  // A run that reaches its last line ends without posting.
  bool runEndPosted() const { return runEndPosted_; }

  runner::BoxAnswer ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                runner::BoxIcon icon, runner::BoxButtons buttons) override;
  void PostRunMessage(runner::RunMessage message) override;
  void PostCommand(int command, long lParam) override;
  void PostClose() override;
  void SetCommandLabel(const char* text) override { label_ = text; }
  void EnableCommandLine(bool enable) override {
    if (!enable) runStarted_ = true;
  }
  void ScrollHistory() override;
  void PostCommandLineEnter() override;
  void ShowPsWindow() override;
  void PumpMessages() override;

 private:
  void PrintPs();

  std::ostream& out_;
  runner::Runner* runner_ = nullptr;
  std::deque<Posted> queue_;
  std::string label_;
  bool closed_ = false;
  bool runStarted_ = false;
  bool runEndPosted_ = false;
  bool psShown_ = false;
};

}  // namespace drovik_run
