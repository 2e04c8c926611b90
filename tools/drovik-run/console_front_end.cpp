/*
 * Prints a run as text on one stream and answers message boxes at once, so nothing waits for a
 * user. ScrollHistory prints through the virtual PrintHistoryLine, which lets a subclass add to
 * each line. Flags set by the other calls tell later whether the run's end was posted and whether
 * the presentation space is due for printing.
 */
#include "console_front_end.h"

#include <algorithm>
#include <cstring>

#include "texts.h"

namespace drovik_run {

// label_ copies prompt_, so prompt_ must stay declared before it.
ConsoleFrontEnd::ConsoleFrontEnd(std::ostream& out)
    : out_(out), prompt_(runner::LoadText(IDS_COMMAND_PROMPT)), label_(prompt_) {}

runner::BoxAnswer ConsoleFrontEnd::ShowMessage(runner::BoxOwner, const char* text, const char* caption,
                                               runner::BoxIcon, runner::BoxButtons buttons) {
  out_ << "+ " << caption << '\n';
  const char* line = text;
  // Each line of the text gets its own bar: "a\nb" prints as "| a" and "| b".
  for (const char* nl; (nl = std::strchr(line, '\n')); line = nl + 1) out_ << "| " << std::string(line, nl) << '\n';
  out_ << "| " << line << '\n';
  return buttons == runner::BoxButtons::kYesNo ? runner::BoxAnswer::kYes : runner::BoxAnswer::kOk;
}

void ConsoleFrontEnd::PostRunMessage(runner::RunMessage message) {
  if (message == runner::WM_RUN_END) runEndPosted_ = true;
  QueuedFrontEnd::PostRunMessage(message);
}

void ConsoleFrontEnd::ScrollHistory() {
  PrintHistoryLine(label_, commandLine_);
  commandLine_ = " ";
  label_ = prompt_;
  if (psShown_) PrintPs();
  psShown_ = false;
}

// The window opens while its display line runs; its contents print after
// that line.
void ConsoleFrontEnd::ShowPsWindow() { psShown_ = true; }

void ConsoleFrontEnd::PrintPs() {
  const char* ps = runner_->pPsBuffer();
  if (!ps) return;
  // The copy up to its first NUL, a row of the screen a line.
  std::size_t length = strnlen(ps, runner::kPsBufferSize);
  for (std::size_t at = 0; at < length; at += 80) {
    std::string row(ps + at, std::min<std::size_t>(80, length - at));
    // On an all-blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    out_ << "  PS |" << (row.empty() ? "" : " ") << row << '\n';
  }
}

}  // namespace drovik_run
