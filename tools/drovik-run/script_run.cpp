#include "script_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "run_report.h"
#include "runner.h"
#include "script_check.h"

namespace drovik_run {

int HistoryLost(std::ostream& err, int error) {
  err << "drovik-run: cannot write the history to standard output: " << std::strerror(error) << '\n';
  return kHistoryLost;
}

int RunScript(const std::string& path, std::ostream& out, std::ostream& err, HllapiEntryPoint hllapi,
              RunReport* report, std::optional<std::chrono::steady_clock::time_point> deadline) {
  auto notStarted = [&](const std::string& text) {
    err << text << '\n';
    if (report) std::snprintf(report->message, sizeof report->message, "%s", text.c_str());
    return kRunNotStarted;
  };
  // Read a byte, so that a folder (which opens) is refused as well.
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe || (std::fgetc(probe) == EOF && std::ferror(probe))) {
    const std::string why = std::strerror(errno);
    if (probe) std::fclose(probe);
    return notStarted("drovik-run: cannot open " + path + ": " + why);
  }
  std::fclose(probe);
  // The reader would run part of such a script, or nothing, and say nothing.
  if (auto ends = LineEndProblem(path)) return notStarted("drovik-run: " + path + ": " + *ends);

  ReportingFrontEnd frontEnd(out, report, deadline);
  runner::Runner runner(frontEnd, hllapi);
  frontEnd.Attach(runner);
  if (!runner.pScriptRec()->SetPath(path)) return notStarted("drovik-run: path too long: " + path);
  frontEnd.PostRunMessage(runner::WM_RUN_FILE);

  const bool inTime = frontEnd.RunToDeadline();
  if (report && runner.pPsBuffer())
    std::snprintf(report->ps, sizeof report->ps, "%.*s", static_cast<int>(runner::kPsBufferSize), runner.pPsBuffer());

  if (!inTime) return kRunTerminated;
  if (!frontEnd.runStarted()) return kRunNotStarted;
  return frontEnd.runEndPosted() ? kRunTerminated : kRunCompleted;
}

}  // namespace drovik_run
