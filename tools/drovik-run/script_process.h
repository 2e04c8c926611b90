// One script run in a child process of its own, so that it meets fresh
// sessions and a run that outlasts its time can be stopped wherever it
// stands, even inside a call to the session library. The process that
// starts it reads its history as it comes and, once it has ended, turns its
// report into the script's case; several can run side by side.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "bounded_history.h"
#include "cobbret_api.h"
#include "script_cases.h"

namespace drovik_run {

struct RunReport;

class ScriptProcess {
 public:
  using Clock = std::chrono::steady_clock;

  ScriptProcess(const std::string& script, std::optional<std::chrono::milliseconds> timeout);
  // Ends a run still going.
  ~ScriptProcess();
  ScriptProcess(const ScriptProcess&) = delete;
  ScriptProcess& operator=(const ScriptProcess&) = delete;

  // Starts the run; false when no process could be started (Finish then
  // gives a case that could not start).
  bool Start(HllapiEntryPoint hllapi);

  // The ends of its standard output (the history) and standard error to
  // read from; -1 once each has ended.
  int output() const { return output_; }
  int errors() const { return errors_; }
  // Reads what the run has printed since on the one that is readable.
  void ReadOutput();
  void ReadErrors();
  // What the run has printed on each since the last time it was taken.
  std::string TakeOutput() { return std::exchange(newOutput_, {}); }
  std::string TakeErrors() { return std::exchange(newErrors_, {}); }

  // True once the run is over: its process has ended, or it was stopped
  // because it went on past its time and the grace after it.
  bool Poll();
  // When Poll must be asked again at the latest; none while the run has no time limit.
  std::optional<Clock::time_point> NextCheck() const;

  // The script's case; call once Poll said the run is over.
  ScriptCase Finish();

 private:
  void Kill();

  ScriptCase case_;
  BoundedHistory kept_;  // what the case keeps of its history
  std::string newOutput_, newErrors_;
  std::optional<std::chrono::milliseconds> timeout_;
  RunReport* shared_ = nullptr;  // written by the run's process, read by this one
  int output_ = -1;
  int errors_ = -1;
  int pid_ = 0;
  bool ended_ = false;    // the process has been reaped
  bool inTime_ = true;    // false when it had to be stopped outright
  int status_ = 0;        // its wait status
  Clock::time_point start_;
  std::optional<Clock::time_point> deadline_, hardDeadline_;
};

}  // namespace drovik_run
