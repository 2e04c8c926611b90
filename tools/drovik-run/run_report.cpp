#include "run_report.h"

#include <cstdio>
#include <cstring>

namespace drovik_run {
namespace {

template <std::size_t N>
void Copy(char (&to)[N], const char* text) {
  // Longer text is cut to N - 1 characters and still ends in a NUL.
  std::snprintf(to, N, "%s", text);
}

}  // namespace

std::vector<std::string> RunReport::LastHistory() const {
  std::vector<std::string> lines;
  const std::size_t kept = historyCount < kHistoryLines ? historyCount : kHistoryLines;
  // With 10 lines counted, i runs from 2 to 9 and reads slots 2 to 7, then 0 and 1.
  for (std::size_t i = historyCount - kept; i < historyCount; ++i) lines.emplace_back(history[i % kHistoryLines]);
  return lines;
}

runner::BoxAnswer ReportingFrontEnd::ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                                 runner::BoxIcon icon, runner::BoxButtons buttons) {
  if (report_) {
    Copy(report_->message, text);
    Copy(report_->caption, caption);
    report_->messageLine = report_->line;
    Copy(report_->messageLineText, report_->lineText);
  }
  return ConsoleFrontEnd::ShowMessage(owner, text, caption, icon, buttons);
}

// A run posts the Enter of each of its lines once the line is in the
// command line; the command line also shows display texts, so the line is
// taken from the script itself.
void ReportingFrontEnd::PostCommandLineEnter() {
  ConsoleFrontEnd::PostCommandLineEnter();
  const runner::CommandBlock* block = runner_->pCmdBlock();
  if (!report_ || runner_->nRunState != runner::RS_RUNNING || !block || runner_->nCurLine < 0 ||
      runner_->nCurLine >= block->Lines())
    return;
  report_->line = runner_->nCurLine + 1;
  Copy(report_->lineText, block->Slot(runner_->nCurLine));
  if (const char* ps = runner_->pPsBuffer()) {
    const std::size_t n = strnlen(ps, runner::kPsBufferSize);
    std::memcpy(report_->ps, ps, n);
    report_->ps[n] = '\0';
  }
}

void ReportingFrontEnd::PrintHistoryLine(const std::string& label, const std::string& text) {
  ConsoleFrontEnd::PrintHistoryLine(label, text);
  if (!report_) return;
  // Line by line, so that a run stopped from outside has shown all it did.
  out().flush();
  Copy(report_->history[report_->historyCount % RunReport::kHistoryLines], (label + text).c_str());
  ++report_->historyCount;
}

bool ReportingFrontEnd::RunToDeadline() {
  while (!queue.empty() && !Closed()) {
    // Checked only between messages, so a dispatch is not interrupted; a queue that empties late
    // still returns true.
    if (deadline_ && Clock::now() >= *deadline_) {
      if (report_) report_->timedOut = true;
      return false;
    }
    Posted message = queue.front();
    queue.pop_front();
    Dispatch(message);
  }
  return true;
}

}  // namespace drovik_run
