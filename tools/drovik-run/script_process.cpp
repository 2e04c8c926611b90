#include "script_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <iostream>
#include <new>

#include "descriptor_output.h"
#include "run_report.h"
#include "script_run.h"

namespace drovik_run {
namespace {

using Clock = ScriptProcess::Clock;

// How long past its deadline a run may take to come back from a library call.
constexpr std::chrono::milliseconds kGrace{1000};

// The process groups of the runs going on, so that a signal that stops this
// program ends them as well (each is in a group of its own, out of reach of
// the terminal's Ctrl-C), and the signal that did. A slot holds 0 when free.
constexpr int kGroupSlots = 1024;
volatile sig_atomic_t gRunGroups[kGroupSlots] = {};
volatile sig_atomic_t gStopSignal = 0;

extern "C" void StopRuns(int signal) {
  gStopSignal = signal;
  for (int i = 0; i < kGroupSlots; ++i)
    if (gRunGroups[i] > 0) kill(-gRunGroups[i], SIGKILL);
}

void RememberGroup(pid_t group) {
  for (int i = 0; i < kGroupSlots; ++i)
    if (gRunGroups[i] == 0) {
      gRunGroups[i] = group;
      break;
    }
  // Told to stop while the run was being started.
  if (gStopSignal) kill(-group, SIGKILL);
}

void ForgetGroup(pid_t group) {
  for (int i = 0; i < kGroupSlots; ++i)
    if (gRunGroups[i] == group) gRunGroups[i] = 0;
}

[[noreturn]] void RunChild(const std::string& script, int out, int err, RunReport* report,
                           std::optional<Clock::time_point> deadline, HllapiEntryPoint hllapi) {
  // A group of its own, so that whatever the session library starts goes with it.
  setpgid(0, 0);
  // Its messages, the session library's included, kept with its case.
  dup2(err, STDERR_FILENO);
  close(err);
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

void TakeReport(const RunReport& r, ScriptCase& c) {
  c.message = r.message;
  c.caption = r.caption;
  c.line = r.messageLine;
  c.lineText = r.messageLineText;
  c.lastHistory = r.LastHistory();
  c.ps = r.ps;
}

// A report in memory that the child process writes and this one reads.
RunReport* MakeSharedReport() {
  void* p = mmap(nullptr, sizeof(RunReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : new (p) RunReport();
}

std::string Seconds(std::chrono::milliseconds t) {
  const auto ms = t.count();
  return std::to_string(ms / 1000) + (ms % 1000 ? "." + std::to_string(1000 + ms % 1000).substr(1) : "") + " s";
}

}  // namespace

void CatchStopSignals() {
  static bool done = false;
  if (done) return;
  done = true;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // A signal this program was told to ignore stays ignored.
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction stop {};
    stop.sa_handler = StopRuns;
    sigemptyset(&stop.sa_mask);
    sigaction(signal, &stop, nullptr);
  }
}

int StopSignal() { return gStopSignal; }

ScriptProcess::ScriptProcess(const std::string& script, std::optional<std::chrono::milliseconds> timeout)
    : timeout_(timeout) {
  case_.script = script;
  case_.outcome = ScriptCase::Outcome::kNotStarted;
}

ScriptProcess::~ScriptProcess() {
  if (pid_ > 0 && !ended_) Kill();
  if (output_ >= 0) close(output_);
  if (errors_ >= 0) close(errors_);
  if (shared_) munmap(shared_, sizeof(RunReport));
}

bool ScriptProcess::Start(HllapiEntryPoint hllapi) {
  shared_ = MakeSharedReport();
  int fds[2], errs[2];
  // Close-on-exec: an engine that the session library starts must not hold
  // the history open after the run has ended.
  if (!shared_ || pipe2(fds, O_CLOEXEC) != 0) {
    case_.message = "drovik-run: cannot start a process for " + case_.script;
    return false;
  }
  if (pipe2(errs, O_CLOEXEC) != 0) {
    close(fds[0]);
    close(fds[1]);
    case_.message = "drovik-run: cannot start a process for " + case_.script;
    return false;
  }
  std::cout.flush();
  std::cerr.flush();
  CatchStopSignals();
  start_ = Clock::now();
  if (timeout_) {
    deadline_ = start_ + *timeout_;
    hardDeadline_ = *deadline_ + kGrace;
  }
  const pid_t child = fork();
  if (child < 0) {
    for (int fd : {fds[0], fds[1], errs[0], errs[1]}) close(fd);
    case_.message = "drovik-run: cannot start a process for " + case_.script;
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    close(errs[0]);
    RunChild(case_.script, fds[1], errs[1], shared_, deadline_, hllapi);
  }
  close(fds[1]);
  close(errs[1]);
  setpgid(child, child);  // also here, so that the group exists before any kill
  RememberGroup(child);
  pid_ = child;
  output_ = fds[0];
  errors_ = errs[0];
  return true;
}

namespace {

// Appends what is there to read on fd to text; closes fd at its end.
void ReadInto(int& fd, std::string& text) {
  char buffer[4096];
  ssize_t n;
  do n = read(fd, buffer, sizeof buffer);
  while (n < 0 && errno == EINTR);
  if (n <= 0) {
    close(fd);
    fd = -1;
    return;
  }
  text.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

void ScriptProcess::ReadOutput() {
  const std::size_t before = newOutput_.size();
  ReadInto(output_, newOutput_);
  kept_.Append(std::string_view(newOutput_).substr(before));
}

void ScriptProcess::ReadErrors() {
  const std::size_t before = newErrors_.size();
  ReadInto(errors_, newErrors_);
  case_.errors.append(newErrors_, before);
}

bool ScriptProcess::Poll() {
  if (pid_ <= 0 || ended_) return true;
  // What it printed is read to its end before the process counts as ended.
  if (output_ < 0 && errors_ < 0) {
    pid_t done;
    do done = waitpid(pid_, &status_, WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == pid_ || done < 0) {
      ended_ = true;
      ForgetGroup(pid_);
      return true;
    }
  }
  if (hardDeadline_ && Clock::now() >= *hardDeadline_) {
    inTime_ = false;
    Kill();
    return true;
  }
  return false;
}

std::optional<Clock::time_point> ScriptProcess::NextCheck() const {
  // A process that has closed its history is about to end: look again soon.
  if (output_ < 0 && errors_ < 0 && !ended_) return Clock::now() + std::chrono::milliseconds(1);
  return hardDeadline_;
}

void ScriptProcess::Kill() {
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
  while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
  ended_ = true;
  ForgetGroup(pid_);
}

ScriptCase ScriptProcess::Finish() {
  ScriptCase c = std::move(case_);
  c.output = kept_.Text();
  if (pid_ <= 0) return c;
  c.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  const RunReport& r = *shared_;
  TakeReport(r, c);
  if (gStopSignal && !r.finished) {
    c.outcome = ScriptCase::Outcome::kInterrupted;
    c.caption.clear();
    c.message = "drovik-run: stopped by signal " + std::to_string(gStopSignal) + " (" + strsignal(gStopSignal) +
                ") at line " + std::to_string(r.line);
    c.line = r.line;
    c.lineText = r.lineText;
  } else if (r.timedOut || !inTime_) {
    c.outcome = ScriptCase::Outcome::kTimedOut;
    c.caption.clear();
    c.message = "drovik-run: stopped after " + Seconds(*timeout_) +
                (r.timedOut ? " at line " : " inside a call to the session library at line ") +
                std::to_string(r.line);
    c.line = r.line;
    c.lineText = r.lineText;
  } else if (!r.finished) {
    c.outcome = ScriptCase::Outcome::kFailed;
    c.caption.clear();
    c.message = WIFSIGNALED(status_) ? "drovik-run: the run was ended by signal " + std::to_string(WTERMSIG(status_))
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
