#include "script_cases.h"

#include <poll.h>

#include <cerrno>
#include <memory>
#include <utility>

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

}  // namespace

std::vector<ScriptCase> RunScriptCases(const std::vector<std::string>& scripts, unsigned jobs,
                                       std::optional<std::chrono::milliseconds> timeout, std::ostream& console,
                                       std::ostream& errorConsole, HllapiEntryPoint hllapi,
                                       const std::function<void(ScriptCase&)>& ended) {
  std::vector<ScriptCase> cases(scripts.size());
  std::vector<bool> done(scripts.size(), false);
  // What each run printed that is not yet passed on: a run waiting for its
  // turn keeps it here; the first one's is passed on as it comes.
  std::vector<std::string> output(scripts.size()), errors(scripts.size());
  auto pass = [&](std::size_t index) {
    for (auto [to, text] : {std::pair<std::ostream*, std::string*>{&console, &output[index]}, {&errorConsole, &errors[index]}}) {
      if (text->empty()) continue;
      to->write(text->data(), static_cast<std::streamsize>(text->size()));
      to->flush();
      std::string().swap(*text);
    }
  };
  std::vector<Running> running;
  std::size_t next = 0;  // the next script to start
  std::size_t head = 0;  // the first script whose case is not yet passed on
  std::size_t end = scripts.size();  // the scripts to run: fewer once told to stop
  if (jobs == 0) jobs = 1;

  while (head < end) {
    if (StopSignal()) end = next;
    while (running.size() < jobs && next < end) {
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
    for (; head < end && done[head]; ++head) {
      pass(head);
      if (ended) ended(cases[head]);
    }
    if (running.empty()) continue;

    WaitForAny(running);
    for (auto r = running.begin(); r != running.end();) {
      ScriptProcess& p = *r->process;
      if (Readable(p.output())) p.ReadOutput();
      if (Readable(p.errors())) p.ReadErrors();
      output[r->index] += p.TakeOutput();
      errors[r->index] += p.TakeErrors();
      if (r->index == head) pass(head);
      if (p.Poll()) {
        cases[r->index] = p.Finish();
        done[r->index] = true;
        r = running.erase(r);
      } else {
        ++r;
      }
    }
  }
  cases.resize(end);
  return cases;
}

}  // namespace drovik_run
