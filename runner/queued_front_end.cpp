/*
 * Takes posted messages off a queue in order and passes each to the matching runner handler.
 */
#include "queued_front_end.h"

#include "runner.h"

namespace runner {

void QueuedFrontEnd::Dispatch(const Posted& message) {
  switch (message.kind) {
    case Posted::kRun:
      switch (message.run) {
        case WM_RUN_FILE: runner_->OnRunFile(); break;
        case WM_RUN_BLOCK: runner_->OnRunBlock(); break;
        case WM_RUN_STEP: runner_->OnRunStep(); break;
        case WM_RUN_END: runner_->OnRunEnd(); break;
      }
      return;
    case Posted::kEnter:
      runner_->OnCommandLineEnter(true);
      return;
    case Posted::kClose:
      if (runner_->OnClose()) closed_ = true;
      return;
  }
}

void QueuedFrontEnd::PumpMessages() {
  // The count is taken once, so messages posted by handlers wait. The empty test is still needed:
  // a step handler reaches PumpMessages again through RunStep and can drain the queue meanwhile.
  for (std::size_t n = queue.size(); n > 0 && !queue.empty(); --n) {
    Posted message = queue.front();
    queue.pop_front();
    Dispatch(message);
  }
}

void QueuedFrontEnd::Run(int maxMessages) {
  while (!queue.empty() && !closed_ && maxMessages-- > 0) {
    Posted message = queue.front();
    queue.pop_front();
    Dispatch(message);
  }
}

}  // namespace runner
