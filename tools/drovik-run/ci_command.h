// drovik-run [--junit REPORT.xml] [--timeout SECONDS] [--jobs N] [--shard K/N]
// SCRIPT.hcs...: several scripts in one call, each against fresh sessions,
// several at once and a slice of a CI matrix's suite, for CI jobs.
#pragma once

#include "cobbret_api.h"

namespace drovik_run {

// True when the arguments are more than one script name.
bool IsCiCommand(int argc, char** argv);

// Runs them; the exit status: 0 every script passed, 1 any failed, timed out
// or could not start, 2 bad arguments or a report that could not be written,
// 3 the histories could not be written to standard output.
int RunCiCommand(int argc, char** argv, HllapiEntryPoint hllapi);

}  // namespace drovik_run
