#include "script_cases.h"

#include <poll.h>

#include <cerrno>
#include <memory>

#include "script_process.h"

namespace drovik_run {
namespace {

using Clock = ScriptProcess::Clock;

struct Running {
  std::size_t index;  // of its script
  std::unique_ptr<ScriptProcess> process;
};

// Waits until one of the runs has printed something or has to be looked at.
void WaitForAny(const std::vector<Running>& running) {
  std::vector<pollfd> fds;
  std::optional<Clock::time_point> next;
  for (const Running& r : running) {
    for (int fd : {r.process->output(), r.process->errors()})
      if (fd >= 0) fds.push_back({fd, POLLIN, 0});
    if (auto check = r.process->NextCheck(); check && (!next || *check < *next)) next = check;
  }
  int wait = -1;
  if (next) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now()).count();
    wait = left > 0 ? static_cast<int>(left) + 1 : 0;
  }
  poll(fds.data(), fds.size(), wait);
}

bool Readable(int fd) {
  if (fd < 0) return false;
  pollfd ready{fd, POLLIN, 0};
  return poll(&ready, 1, 0) > 0;
}

// How much of each script's output and error text has been passed on.
class Relay {
 public:
  Relay(std::size_t scripts, std::ostream& console, std::ostream& errorConsole)
      : output_(scripts, 0), errors_(scripts, 0), console_(console), errorConsole_(errorConsole) {}

  void Pass(std::size_t index, const std::string& output, const std::string& errors) {
    PassNew(console_, output, output_[index]);
    PassNew(errorConsole_, errors, errors_[index]);
  }

 private:
  static void PassNew(std::ostream& to, const std::string& text, std::size_t& passed) {
    if (text.size() <= passed) return;
    to.write(text.data() + passed, static_cast<std::streamsize>(text.size() - passed));
    to.flush();
    passed = text.size();
  }

  std::vector<std::size_t> output_, errors_;
  std::ostream& console_;
  std::ostream& errorConsole_;
};

}  // namespace

std::vector<ScriptCase> RunScriptCases(const std::vector<std::string>& scripts, unsigned jobs,
                                       std::optional<std::chrono::milliseconds> timeout, std::ostream& console,
                                       std::ostream& errorConsole, HllapiEntryPoint hllapi,
                                       const std::function<void(const ScriptCase&)>& ended) {
  std::vector<ScriptCase> cases(scripts.size());
  std::vector<bool> done(scripts.size(), false);
  std::vector<Running> running;
  Relay relay(scripts.size(), console, errorConsole);
  std::size_t next = 0;  // the next script to start
  std::size_t head = 0;  // the first script whose case is not yet passed on
  if (jobs == 0) jobs = 1;

  while (head < scripts.size()) {
    while (running.size() < jobs && next < scripts.size()) {
      console.flush();
      errorConsole.flush();
      auto process = std::make_unique<ScriptProcess>(scripts[next], timeout);
      if (process->Start(hllapi)) {
        running.push_back({next, std::move(process)});
      } else {
        cases[next] = process->Finish();
        done[next] = true;
      }
      ++next;
    }
    // The cases done, in order; the first still running is passed on as it comes.
    for (; head < scripts.size() && done[head]; ++head) {
      relay.Pass(head, cases[head].output, cases[head].errors);
      if (ended) ended(cases[head]);
    }
    if (running.empty()) continue;

    WaitForAny(running);
    for (auto r = running.begin(); r != running.end();) {
      ScriptProcess& p = *r->process;
      if (Readable(p.output())) p.ReadOutput();
      if (Readable(p.errors())) p.ReadErrors();
      if (r->index == head) relay.Pass(head, p.history(), p.errorText());
      if (p.Poll()) {
        cases[r->index] = p.Finish();
        done[r->index] = true;
        r = running.erase(r);
      } else {
        ++r;
      }
    }
  }
  return cases;
}

}  // namespace drovik_run
