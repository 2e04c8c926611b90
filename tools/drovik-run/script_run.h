// One script run from start-up to the end, as the program does it with
// its /f option, printed to a stream.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "cobbret_api.h"

namespace drovik_run {

// Exit statuses of a run.
constexpr int kRunCompleted = 0;   // ran to its last line or to end
constexpr int kRunTerminated = 1;  // stopped by an error message
constexpr int kRunNotStarted = 2;  // the script could not be read
constexpr int kHistoryLost = 3;    // the history could not be written

struct RunReport;

// Says on err why the history could not be written (error: an errno);
// kHistoryLost.
int HistoryLost(std::ostream& err, int error);

// Runs the script at path against the session library's entry point: the
// history goes to out, a script that cannot be read is reported on err.
// With a report, keeps it up to date; with a deadline, a run still going
// then is stopped between two lines (kRunTerminated, and the report says so).
int RunScript(const std::string& path, std::ostream& out, std::ostream& err, HllapiEntryPoint hllapi,
              RunReport* report = nullptr,
              std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace drovik_run
