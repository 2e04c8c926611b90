// A front end whose main window is a queue: what the core posts is kept in
// order and handed back to the runner's handlers one message at a time,
// just as the Win32 program's message loop does. The headless runner and
// the tests build on it.
#pragma once

#include <climits>
#include <deque>

#include "front_end.h"

namespace runner {

class Runner;

class QueuedFrontEnd : public NullFrontEnd {
 public:
  // One posted message.
  struct Posted {
    enum Kind { kRun, kEnter, kClose } kind;
    RunMessage run = WM_RUN_STEP;  // kRun
  };

  // The runner whose posted messages this front end hands back.
  void Attach(Runner& runner) { runner_ = &runner; }

  void PostRunMessage(RunMessage message) override { queue.push_back({Posted::kRun, message}); }
  void PostClose() override { queue.push_back({Posted::kClose}); }
  void PostCommandLineEnter() override { queue.push_back({Posted::kEnter}); }
  // Serves what is waiting now, as between two lines of a run; what those
  // handlers post waits for the next turn.
  void PumpMessages() override;

  // Hands one message to the runner's handler.
  void Dispatch(const Posted& message);
  // Dispatches until the queue is empty, the main window has closed, or
  // maxMessages were handled (a guard against scripts that loop for ever).
  void Run(int maxMessages = INT_MAX);

  // WM_CLOSE came and the runner agreed to close.
  bool Closed() const { return closed_; }

  std::deque<Posted> queue;

 protected:
  Runner* runner_ = nullptr;

 private:
  bool closed_ = false;
};

}  // namespace runner
