// A script read and checked the way a run would read and run it, with
// nothing run and nothing connected: the runner's own reader, splitter,
// command table, argument syntax rule and label table find the problems.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drovik_run {

struct ScriptProblem {
  int line;  // the line in the file, from 1, as an editor counts it
  std::string message;
};

struct ScriptCheck {
  bool readable = false;
  std::string error;                   // why the file could not be read
  std::vector<ScriptProblem> problems;  // in line order
};

// Every problem a run of the script at path would meet.
ScriptCheck CheckScript(const std::string& path);

// What a run must not pass over in silence: a line end of LF alone
// (which the reader takes as an ordinary character), or text after the
// last CR LF (which it leaves out). Empty when the line ends are sound or
// the file cannot be read.
std::optional<std::string> LineEndProblem(const std::string& path);

}  // namespace drovik_run
