// Where a run stood, as its report keeps it: wherever the run is stopped
// between two messages (a deadline, a signal, a kill), the report names the
// script line that was running, with its own text even when a display has
// put another text into the command line since, and its last history lines
// are the last lines the history printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "run_report.h"

namespace drovik_run {
namespace {

namespace fs = std::filesystem;

// No session is ever reached: every call fails.
void HLLAPI_CALL NoSessions(std::uint16_t*, char*, std::uint16_t*, std::uint16_t* rc) { *rc = 1; }

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RunReport, NamesTheScriptLineRunningAndTheHistoryAsPrintedWhereverTheRunStops) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int failingLine;  // 0: the run loops until stopped
  };
  const Case cases[] = {
      {"a display that fails", {"display \"before\"", "display bogus"}, 2},
      {"a display loop", {"LOOP:", "display \"a chatty line\"", "goto LOOP"}, 0},
      {"a syntax error after a display", {"display \"x\"", "frobnicate", "display \"never\""}, 2},
  };
  const fs::path dir = fs::path(TESSARIN_BINARY_DIR) / "test-files" / "drovik-run-report";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string>& lines = c.lines;
    fs::create_directories(dir);
    const std::string path = (dir / (std::string(c.name) + ".hcs")).string();
    {
      std::ofstream out(path, std::ios::binary);
      for (const std::string& line : lines) out << line << "\r\n";
    }
    RunReport report;
    std::ostringstream printed;
    ReportingFrontEnd frontEnd(printed, &report, std::nullopt);
    runner::Runner runner(frontEnd, NoSessions);
    frontEnd.Attach(runner);
    ASSERT_TRUE(runner.pScriptRec()->SetPath(path));
    frontEnd.PostRunMessage(runner::WM_RUN_FILE);

    // Stopped after any message, the report says where the run stood.
    for (int handled = 0; handled < 60 && !frontEnd.queue.empty(); ++handled) {
      const runner::QueuedFrontEnd::Posted message = frontEnd.queue.front();
      frontEnd.queue.pop_front();
      frontEnd.Dispatch(message);
      SCOPED_TRACE("after message " + std::to_string(handled));
      if (report.line > 0) {
        ASSERT_LE(report.line, static_cast<int>(lines.size()));
        EXPECT_EQ(report.lineText, lines[report.line - 1]);
      }
      // Until a message box prints, all that is printed is history.
      if (report.message[0]) continue;
      const std::vector<std::string> history = LinesOf(printed.str());
      const std::size_t kept = std::min(history.size(), RunReport::kHistoryLines);
      EXPECT_EQ(report.LastHistory(), std::vector<std::string>(history.end() - kept, history.end()));
    }
    if (c.failingLine) {
      EXPECT_TRUE(frontEnd.queue.empty());
      EXPECT_EQ(report.messageLine, c.failingLine);
      EXPECT_EQ(report.messageLineText, lines[c.failingLine - 1]);
      EXPECT_EQ(report.line, c.failingLine);
    }
  }
}

}  // namespace
}  // namespace drovik_run
