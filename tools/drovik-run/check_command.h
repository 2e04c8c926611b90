// drovik-run --check SCRIPT.hcs...: every problem a run of each script would
// meet, one line each as FILE:LINE: message, with nothing run.
#pragma once

#include <ostream>

namespace drovik_run {

// True when the first argument is --check.
bool IsCheckCommand(int argc, char** argv);

// The exit status: 0 every script is clean, 1 a problem was found, 2 a file
// could not be read (or bad arguments), 3 the problems could not be written.
int RunCheckCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace drovik_run
