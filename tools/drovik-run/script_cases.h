// Scripts run for a CI job, one after another or several at once: each in
// a process of its own, so that each meets fresh sessions and a run that
// outlasts its time can be stopped wherever it stands, even inside a call
// to the session library.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cobbret_api.h"

namespace drovik_run {

struct ScriptCase {
  // kInterrupted: this program was told to stop (SIGTERM, SIGINT, SIGHUP)
  // while the script ran.
  enum class Outcome { kPassed, kFailed, kTimedOut, kNotStarted, kInterrupted };

  std::string script;  // as given
  Outcome outcome = Outcome::kPassed;
  double seconds = 0;
  // What the run printed, as BoundedHistory keeps it: all of a history of
  // a few MB, the start and the end of a longer one.
  std::string output;
  std::string errors;   // what it printed on standard error
  // For a run that did not pass:
  std::string message;  // the message box (or why it did not start or was stopped)
  std::string caption;
  int line = 0;  // 1-based number of the failing line; 0 when none
  std::string lineText;
  std::vector<std::string> lastHistory;
  std::string ps;  // the presentation space as last copied, empty when never copied
};

// Runs each script in a child process against the session library's entry
// point, up to jobs of them at once; the cases in the order of the scripts.
// A run still going after timeout is stopped between two lines; one that
// does not come back from a library call is ended a second later.
// What each run prints reaches console (its standard error: errorConsole)
// whole and in the order of the scripts: the first script not yet done is
// echoed as it comes, the others kept until their turn. ended is told of
// each case in the same order, once all it printed has been passed on (it
// may take the case's output away). Told to stop (see CatchStopSignals),
// it starts no more scripts and gives the cases of those it started.
std::vector<ScriptCase> RunScriptCases(const std::vector<std::string>& scripts, unsigned jobs,
                                       std::optional<std::chrono::milliseconds> timeout, std::ostream& console,
                                       std::ostream& errorConsole, HllapiEntryPoint hllapi,
                                       const std::function<void(ScriptCase&)>& ended = nullptr);

// From now on SIGTERM, SIGINT and SIGHUP (unless ignored) end the runs going
// on at once and are noted instead of ending this program, which is to end
// itself with the signal once its report is written.
void CatchStopSignals();
// The signal that asked this program to stop; 0 while none has.
int StopSignal();

}  // namespace drovik_run
