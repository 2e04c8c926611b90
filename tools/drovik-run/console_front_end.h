// The runner's front end for a console: the queue of posted messages in
// place of the main window's, the history printed as lines scroll into it, and
// message boxes printed and answered with their default button.
#pragma once

#include <ostream>
#include <string>

#include "queued_front_end.h"
#include "runner.h"

namespace drovik_run {

class ConsoleFrontEnd : public runner::QueuedFrontEnd {
 public:
  explicit ConsoleFrontEnd(std::ostream& out);

  // A run began (the command line was disabled for it).
  bool runStarted() const { return runStarted_; }
  // A run was ended by a posted WM_RUN_END: an error or a refused start.
  // A run that reaches its last line ends without posting.
  bool runEndPosted() const { return runEndPosted_; }

  runner::BoxAnswer ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                runner::BoxIcon icon, runner::BoxButtons buttons) override;
  void PostRunMessage(runner::RunMessage message) override;
  void SetCommandLabel(const char* text) override { label_ = text; }
  void EnableCommandLine(bool enable) override {
    if (!enable) runStarted_ = true;
  }
  void ScrollHistory() override;
  void ShowPsWindow() override;

 protected:
  // Prints one line that scrolls into the history: its label and its text.
  virtual void PrintHistoryLine(const std::string& label, const std::string& text) {
    out_ << label << text << '\n';
  }
  std::ostream& out() { return out_; }

 private:
  void PrintPs();

  std::ostream& out_;
  const std::string prompt_;  // row 8's label after every line
  std::string label_;
  bool runStarted_ = false;
  bool runEndPosted_ = false;
  bool psShown_ = false;
};

}  // namespace drovik_run
