// Scripts run one after another for a CI job: each in a process of its own,
// so that each meets fresh sessions and a run that outlasts its time can be
// stopped wherever it stands, even inside a call to the session library.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cobbret_api.h"

namespace drovik_run {

struct ScriptCase {
  enum class Outcome { kPassed, kFailed, kTimedOut, kNotStarted };

  std::string script;  // as given
  Outcome outcome = Outcome::kPassed;
  double seconds = 0;
  std::string output;   // everything the run printed: its whole history
  // For a run that did not pass:
  std::string message;  // the message box (or why it did not start or was stopped)
  std::string caption;
  int line = 0;  // 1-based number of the failing line; 0 when none
  std::string lineText;
  std::vector<std::string> lastHistory;
  std::string ps;  // the presentation space as last copied, empty when never copied
};

// Runs the script in a child process against the session library's entry
// point, echoing what it prints to console as it comes. A run still going
// after timeout is stopped between two lines; one that does not come back
// from a library call is ended a second later.
ScriptCase RunScriptCase(const std::string& script, std::optional<std::chrono::milliseconds> timeout,
                         std::ostream& console, HllapiEntryPoint hllapi);

}  // namespace drovik_run
