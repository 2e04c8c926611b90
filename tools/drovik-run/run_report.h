// What a script run leaves for its report, kept up to date while it runs:
// the line being run, the last message box, the last history lines and the
// presentation space as last copied. It is a plain block, so that it can lie
// in memory shared with the process that started the run and still tells
// where the run stood when that process had to stop it.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "console_front_end.h"
#include "runner.h"

namespace drovik_run {

struct RunReport {
  static constexpr std::size_t kLineSize = runner::kSlotSize + 1;
  static constexpr std::size_t kMessageSize = 1024;
  static constexpr std::size_t kHistoryLines = 8;
  static constexpr std::size_t kHistorySize = 320;

  int line = 0;  // 1-based number of the line being run; 0 before the first
  char lineText[kLineSize] = "";
  // The last message box: its caption and text, and the line being run then.
  char message[kMessageSize] = "";
  char caption[kMessageSize] = "";
  int messageLine = 0;
  char messageLineText[kLineSize] = "";
  // The last history lines, oldest first once historyCount passes kHistoryLines.
  char history[kHistoryLines][kHistorySize] = {};
  std::size_t historyCount = 0;
  // The presentation space copy up to its first NUL.
  char ps[runner::kPsBufferSize + 1] = "";
  bool timedOut = false;  // the run was stopped between two lines at its deadline
  bool finished = false;  // the run returned; status holds its exit status
  int status = 0;

  std::vector<std::string> LastHistory() const;
};

// The console front end, also keeping a report and stopping at a deadline.
class ReportingFrontEnd : public ConsoleFrontEnd {
 public:
  using Clock = std::chrono::steady_clock;
  ReportingFrontEnd(std::ostream& out, RunReport* report, std::optional<Clock::time_point> deadline)
      : ConsoleFrontEnd(out), report_(report), deadline_(deadline) {}

  runner::BoxAnswer ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                runner::BoxIcon icon, runner::BoxButtons buttons) override;
  void PostCommandLineEnter() override;

  // Dispatches until the queue is empty, the main window has closed or the
  // deadline has passed; false when the deadline ended it.
  bool RunToDeadline();

 protected:
  void PrintHistoryLine(const std::string& label, const std::string& text) override;

 private:
  RunReport* report_;
  std::optional<Clock::time_point> deadline_;
};

}  // namespace drovik_run
