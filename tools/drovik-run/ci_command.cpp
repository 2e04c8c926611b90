/*
 * Runs several scripts in one call and turns their outcomes into messages, an optional report and
 * one exit status. The arguments are parsed and checked before a script starts. RunScriptCases
 * then calls back for each case in script order, and the callback moves the case's history into
 * the spool and prints its outcome. The report comes after the last case, reading the histories
 * back by the numbers the callback kept, and a stop signal is raised again only after that.
 */
#include "ci_command.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "descriptor_output.h"
#include "history_spool.h"
#include "junit_report.h"
#include "common/output_file.h"
#include "script_cases.h"
#include "script_run.h"
#include "shard.h"
#include "tool_manual.h"

namespace drovik_run {
namespace {

// An empty optional means that the option was not given; Parse also uses this to notice a second
// one.
struct CiOptions {
  std::vector<std::string> scripts;
  std::optional<std::string> report;
  std::optional<std::chrono::milliseconds> timeout;
  std::optional<unsigned> jobs;
  std::optional<Shard> shard;
};

constexpr int kBadArguments = 2;
constexpr unsigned kMaxJobs = 256;

int Usage() {
  std::cerr << tool_manual::kUsage;
  return kBadArguments;
}

// A number of scripts to run at once: 1 to kMaxJobs, decimal digits only.
std::optional<unsigned> ParseJobs(const std::string& text) {
  // Three digits at most, so std::stoul can neither overflow nor throw: 999 gets past this test
  // and is refused by the range below.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const unsigned jobs = static_cast<unsigned>(std::stoul(text));
  if (jobs < 1 || jobs > kMaxJobs) return std::nullopt;
  return jobs;
}

// A positive decimal number of seconds (digits, a point and more digits),
// up to a day.
std::optional<std::chrono::milliseconds> ParseSeconds(const std::string& text) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
  // Digits and one point only, which keeps out the signs, exponents and names that strtod would
  // accept. A leading point will do, a trailing one will not: ".5" passes, "5." and "." are
  // refused.
  if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction) ||
      (point != std::string::npos && fraction.empty()))
    return std::nullopt;
  const double seconds = std::strtod(text.c_str(), nullptr);
  if (seconds <= 0 || seconds > 86400) return std::nullopt;
  // Rounded up, so that a tiny time does not become a timeout of zero: 0.0004 seconds is 0.4 and
  // becomes 1 millisecond.
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
}

// A value that starts with a dash is an option the value was forgotten before.
bool LooksLikeOption(const std::string& value) { return value.size() > 1 && value[0] == '-'; }

std::optional<CiOptions> Parse(int argc, char** argv) {
  CiOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--junit" || arg == "--timeout" || arg == "--jobs" || arg == "--shard";
    // Checked once for the four options, so that the ++i in the branches below stays within argv.
    if (takesValue && (i + 1 >= argc || LooksLikeOption(argv[i + 1]))) {
      std::cerr << "drovik-run: " << arg << " needs a value" << (i + 1 < argc ? std::string(", not ") + argv[i + 1] : "")
                << '\n';
      return std::nullopt;
    }
    if (arg == "--junit" && !o.report) {
      o.report = argv[++i];
    } else if (arg == "--timeout" && !o.timeout) {
      o.timeout = ParseSeconds(argv[++i]);
      if (!o.timeout) {
        std::cerr << "drovik-run: not a number of seconds (above 0, up to 86400): " << argv[i] << '\n';
        return std::nullopt;
      }
    } else if (arg == "--jobs" && !o.jobs) {
      o.jobs = ParseJobs(argv[++i]);
      if (!o.jobs) {
        std::cerr << "drovik-run: --jobs takes a number of scripts from 1 to " << kMaxJobs << ", not " << argv[i]
                  << '\n';
        return std::nullopt;
      }
    } else if (arg == "--shard" && !o.shard) {
      o.shard = ParseShard(argv[++i]);
      if (!o.shard) {
        std::cerr << "drovik-run: --shard takes K/N with 1 <= K <= N <= " << kMaxShards << ", not " << argv[i]
                  << '\n';
        return std::nullopt;
      }
    } else if (arg.starts_with("--")) {
      // Reached by an unknown option and also by a repeated one, whose own branch is passed over
      // once its value is set.
      return std::nullopt;
    } else {
      o.scripts.push_back(arg);
    }
  }
  if (o.scripts.empty()) return std::nullopt;
  return o;
}

// A report written over one of the scripts would lose it.
bool ReportIsAScript(const CiOptions& o) {
  for (const std::string& script : o.scripts) {
    std::FILE* f = std::fopen(script.c_str(), "rb");
    if (!f) continue;
    const bool same = common::IsSameFile(f, *o.report);
    std::fclose(f);
    if (same) {
      std::cerr << "drovik-run: the report " << *o.report << " would replace the script " << script << '\n';
      return true;
    }
  }
  return false;
}

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

const char* Describe(ScriptCase::Outcome outcome) {
  switch (outcome) {
    case ScriptCase::Outcome::kPassed: return "passed";
    case ScriptCase::Outcome::kFailed: return "failed";
    case ScriptCase::Outcome::kTimedOut: return "timed out";
    case ScriptCase::Outcome::kNotStarted: return "could not start";
    case ScriptCase::Outcome::kInterrupted: return "interrupted";
  }
  return "";
}

// Written as it is made, one case at a time, with each case's history
// taken back from the spool.
bool WriteReport(const std::string& path, const std::vector<ScriptCase>& cases, const HistorySpool& spool,
                 const std::vector<std::size_t>& kept) {
  common::OutputFile file;
  bool written = file.Open(path);
  if (written) {
    DescriptorOutput xml(fileno(file.stream()));
    {
      std::ostream out(&xml);
      WriteJUnitReport(out, cases, LocalTimestamp(), [&](const ScriptCase& c) {
        // The writer hands back a reference to the element of cases itself, so the distance from
        // the start is its index: the third case gives 2 and reads kept[2]. A copy of the case
        // would break this.
        return spool.Text(kept[static_cast<std::size_t>(&c - cases.data())]);
      });
      // The buffered rest must reach the descriptor before the error is read and the file
      // committed; the buffer's destructor would write it only after both.
      out.flush();
    }
    // The first write error is put back for the message below, since errno may have changed after
    // that write.
    errno = xml.error();
    written = xml.error() == 0 && file.Commit();
  }
  if (!written) std::cerr << "drovik-run: cannot write " << path << ": " << std::strerror(errno) << '\n';
  return written;
}

}  // namespace

bool IsCiCommand(int argc, char**) { return argc > 2; }

int RunCiCommand(int argc, char** argv, HllapiEntryPoint hllapi) {
  std::optional<CiOptions> o = Parse(argc, argv);
  if (!o) return Usage();
  // Compared with the full list, before the shard is cut from it, so a report that would replace a
  // script of another shard is refused too.
  if (o->report && ReportIsAScript(*o)) return kBadArguments;
  if (o->shard) o->scripts = ShardOf(o->scripts, *o->shard);

  // A reader that goes away is a history that cannot be written, not the
  // end of the run: the scripts go on and the report is written.
  std::signal(SIGPIPE, SIG_IGN);
  // Done before the cases start, because their loop asks StopSignal whether to start further
  // scripts.
  CatchStopSignals();
  DescriptorOutput history(STDOUT_FILENO);
  std::ostream console(&history);
  // Starts true, so a call that ends up with no cases counts as passed.
  bool allPassed = true;
  // Each case's history waits for the report in the spool, not in memory.
  HistorySpool spool;
  std::vector<std::size_t> kept;
  auto tell = [&](ScriptCase& c) {
    // The cases arrive in script order, one call each, which makes kept[i] the spool number of
    // cases[i]. WriteReport depends on that order.
    kept.push_back(spool.Keep(c.output));
    // The swap gives the memory back at once, which clear() need not do.
    std::string().swap(c.output);
    allPassed = allPassed && c.outcome == ScriptCase::Outcome::kPassed;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", c.seconds);
    std::cerr << "drovik-run: " << c.script << ": " << Describe(c.outcome) << " (" << seconds << " s)";
    if (c.outcome != ScriptCase::Outcome::kPassed) std::cerr << ": " << c.message;
    std::cerr << '\n';
  };
  const std::vector<ScriptCase> cases =
      RunScriptCases(o->scripts, o->jobs.value_or(1), o->timeout, console, std::cerr, hllapi, tell);
  console.flush();
  const bool reported = !o->report || WriteReport(*o->report, cases, spool, kept);
  if (const int signal = StopSignal()) {
    // Ended as the signal would have ended it, once what ran is reported.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  // A lost report outranks lost histories, and both outrank a failed script: a failure whose
  // report could not be written ends with 2, not 1.
  if (!reported) return kBadArguments;
  if (history.error()) return HistoryLost(std::cerr, history.error());
  return allPassed ? kRunCompleted : kRunTerminated;
}

}  // namespace drovik_run
