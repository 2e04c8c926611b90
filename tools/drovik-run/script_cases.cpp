#include "script_cases.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>

#include "descriptor_output.h"
#include "run_report.h"
#include "script_run.h"

namespace drovik_run {
namespace {

using Clock = std::chrono::steady_clock;

// How long past its deadline a run may take to come back from a library call.
constexpr std::chrono::milliseconds kGrace{1000};

// The process group of the run going on, so that a signal that ends this
// program ends the run as well (it is in a group of its own, out of reach of
// the terminal's Ctrl-C).
volatile sig_atomic_t gRunGroup = 0;

extern "C" void EndRunAndDie(int signal) {
  if (gRunGroup > 0) kill(-gRunGroup, SIGKILL);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void PassSignalsToRuns() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // A signal this program was told to ignore stays ignored.
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    std::signal(signal, EndRunAndDie);
  }
}

// A report in memory that the child process writes and this one reads.
class SharedReport {
 public:
  SharedReport() {
    void* p = mmap(nullptr, sizeof(RunReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) report_ = new (p) RunReport();
  }
  ~SharedReport() {
    if (report_) munmap(report_, sizeof(RunReport));
  }
  SharedReport(const SharedReport&) = delete;
  SharedReport& operator=(const SharedReport&) = delete;
  RunReport* get() const { return report_; }

 private:
  RunReport* report_ = nullptr;
};

[[noreturn]] void RunChild(const std::string& script, int out, RunReport* report,
                           std::optional<Clock::time_point> deadline, HllapiEntryPoint hllapi) {
  // A group of its own, so that whatever the session library starts goes with it.
  setpgid(0, 0);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
  // Ended with this program even when it is killed outright.
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) std::_Exit(1);
  DescriptorOutput history(out);
  std::ostream stream(&history);
  report->status = RunScript(script, stream, std::cerr, hllapi, report, deadline);
  stream.flush();
  close(out);
  report->finished = true;
  // Normal exit: the session library closes its sessions.
  std::exit(0);
}

// Reads what the child prints until it closes its output or the time is up;
// false when the time ran out.
bool Collect(int in, std::optional<Clock::time_point> until, ScriptCase& c, std::ostream& console) {
  char buffer[4096];
  for (;;) {
    int wait = -1;
    if (until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*until - Clock::now()).count();
      if (left <= 0) return false;
      wait = static_cast<int>(left);
    }
    pollfd p{in, POLLIN, 0};
    int ready = poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return false;
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    c.output.append(buffer, static_cast<std::size_t>(n));
    console.write(buffer, n);
    console.flush();
  }
}

// Waits for the child to end; false when the time ran out first.
bool Reap(pid_t child, std::optional<Clock::time_point> until, int& status) {
  for (;;) {
    const pid_t done = waitpid(child, &status, until ? WNOHANG : 0);
    if (done == child || (done < 0 && errno != EINTR)) return true;
    if (until && Clock::now() >= *until) return false;
    if (until) usleep(1000);
  }
}

void TakeReport(const RunReport& r, ScriptCase& c) {
  c.message = r.message;
  c.caption = r.caption;
  c.line = r.messageLine;
  c.lineText = r.messageLineText;
  c.lastHistory = r.LastHistory();
  c.ps = r.ps;
}

std::string Seconds(std::chrono::milliseconds t) {
  const auto ms = t.count();
  return std::to_string(ms / 1000) + (ms % 1000 ? "." + std::to_string(1000 + ms % 1000).substr(1) : "") + " s";
}

}  // namespace

ScriptCase RunScriptCase(const std::string& script, std::optional<std::chrono::milliseconds> timeout,
                         std::ostream& console, HllapiEntryPoint hllapi) {
  ScriptCase c;
  c.script = script;
  c.outcome = ScriptCase::Outcome::kNotStarted;
  SharedReport shared;
  int fds[2];
  if (!shared.get() || pipe(fds) != 0) {
    c.message = "drovik-run: cannot start a process for " + script;
    return c;
  }
  console.flush();
  std::cout.flush();
  std::cerr.flush();
  PassSignalsToRuns();
  const Clock::time_point start = Clock::now();
  std::optional<Clock::time_point> deadline, hardDeadline;
  if (timeout) {
    deadline = start + *timeout;
    hardDeadline = *deadline + kGrace;
  }
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    c.message = "drovik-run: cannot start a process for " + script;
    return c;
  }
  if (child == 0) {
    close(fds[0]);
    RunChild(script, fds[1], shared.get(), deadline, hllapi);
  }
  close(fds[1]);
  setpgid(child, child);  // also here, so that the group exists before any kill
  gRunGroup = child;

  int status = 0;
  const bool inTime = Collect(fds[0], hardDeadline, c, console) && Reap(child, hardDeadline, status);
  if (!inTime) {
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    Reap(child, std::nullopt, status);
  }
  gRunGroup = 0;
  close(fds[0]);
  c.seconds = std::chrono::duration<double>(Clock::now() - start).count();

  const RunReport& r = *shared.get();
  TakeReport(r, c);
  if (r.timedOut || !inTime) {
    c.outcome = ScriptCase::Outcome::kTimedOut;
    c.caption.clear();
    c.message = "drovik-run: stopped after " + Seconds(*timeout) +
                (r.timedOut ? " at line " : " inside a call to the session library at line ") +
                std::to_string(r.line);
    c.line = r.line;
    c.lineText = r.lineText;
  } else if (!r.finished) {
    c.outcome = ScriptCase::Outcome::kFailed;
    c.caption.clear();
    c.message = WIFSIGNALED(status) ? "drovik-run: the run was ended by signal " + std::to_string(WTERMSIG(status))
                                    : "drovik-run: the run ended before its report";
    c.line = r.line;
    c.lineText = r.lineText;
  } else if (r.status == kRunCompleted) {
    c.outcome = ScriptCase::Outcome::kPassed;
  } else {
    c.outcome = r.status == kRunNotStarted ? ScriptCase::Outcome::kNotStarted : ScriptCase::Outcome::kFailed;
  }
  return c;
}

}  // namespace drovik_run
