#include "session_worker.h"

#include <chrono>
#include <optional>
#include <utility>

#include "session_keys.h"

namespace session_window {
namespace {

// How often the screen is copied: often while the host is answering, so
// its answer shows at once; less often while it is idle (another program
// or the host itself may still change it).
constexpr std::chrono::milliseconds kWhileLocked{30};
constexpr std::chrono::milliseconds kWhileIdle{250};
// How often a session that was lost (its host went away) is looked for.
constexpr std::chrono::seconds kReconnect{1};

}  // namespace

SessionWorker::SessionWorker(HllapiEntryPoint entry, char shortName, std::function<void()> changed)
    : host_(entry), shortName_(shortName), changed_(std::move(changed)) {
  connectResult_ = host_.Connect(shortName);
  connected_ = host_.Connected();
  lastConnect_ = std::chrono::steady_clock::now();
  // As on a terminal, a refused key keeps the keyboard locked until Reset;
  // a wait only looks, so that the worker can stop at any time.
  host_.SetParameters("NORESET NWAIT");
  screen_ = host_.Screen();
  thread_ = std::thread([this] { Run(); });
}

SessionWorker::~SessionWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SessionWorker::Press(const cobbret::Key& key) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{Job::kKey, key, 0});
  }
  wake_.notify_all();
}

void SessionWorker::MoveCursor(int pos) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{Job::kCursor, {}, pos});
  }
  wake_.notify_all();
}

TerminalScreen SessionWorker::Screen() {
  std::lock_guard lock(mutex_);
  return screen_;
}

std::vector<KeyOutcome> SessionWorker::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

bool SessionWorker::Idle() {
  std::lock_guard lock(mutex_);
  return jobs_.empty() && !busy_;
}

void SessionWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    const auto pause = screen_.locked ? kWhileLocked : kWhileIdle;
    wake_.wait_for(lock, pause, [&] { return stop_ || !jobs_.empty(); });
    if (stop_) break;
    std::optional<Job> job;
    if (!jobs_.empty()) {
      job = jobs_.front();
      jobs_.pop_front();
      busy_ = true;
    }
    lock.unlock();
    if (job) Do(*job);
    TerminalScreen screen = host_.Screen();
    // The host went away: the session is looked for again (this program
    // may be the host now), as a terminal reconnects.
    if (connected_ && !screen.connected && std::chrono::steady_clock::now() - lastConnect_ >= kReconnect) {
      lastConnect_ = std::chrono::steady_clock::now();
      host_.Connect(shortName_);
      screen = host_.Screen();
    }
    lock.lock();
    screen_ = std::move(screen);
    busy_ = false;
    lock.unlock();
    changed_();
    lock.lock();
  }
}

bool SessionWorker::WaitForHost() {
  for (;;) {
    std::uint16_t rc = host_.WaitForHost();
    if (rc != hllapi::kBusy) return rc == hllapi::kOk;
    {
      std::unique_lock lock(mutex_);
      if (wake_.wait_for(lock, kWhileLocked, [&] { return stop_; })) return false;
    }
    // Meanwhile the window shows the screen as it stands.
    TerminalScreen screen = host_.Screen();
    {
      std::lock_guard lock(mutex_);
      screen_ = std::move(screen);
    }
    changed_();
  }
}

void SessionWorker::Do(const Job& job) {
  if (job.kind == Job::kCursor) {
    if (host_.SetCursor(job.pos) == hllapi::kBusy && WaitForHost()) host_.SetCursor(job.pos);
    return;
  }
  const std::string keys = HostKeys(job.key);
  std::uint16_t rc = host_.SendKeys(keys);
  // The host is still answering the key before: the key waits its turn.
  if (rc == hllapi::kBusy && WaitForHost()) rc = host_.SendKeys(keys);
  std::lock_guard lock(mutex_);
  outcomes_.push_back(KeyOutcome{job.key, rc == hllapi::kOk});
}

}  // namespace session_window
