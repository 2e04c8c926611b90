/*
 * Simulates a host's delays by comparing stored due times with the clock. SendKey locks the
 * keyboard and notes the key with the time its answer is due; Poll later hands that key to the
 * application and unlocks. Methods that read or change the terminal call Poll first, so they see
 * work that has fallen due since the last call.
 */
#include "demo_host.h"

#include <algorithm>

namespace cobbret {

DemoHost::DemoHost(Clock& clock, DemoTiming timing) : clock_(clock), timing_(timing) {}

bool DemoHost::Open() {
  if (!started_) {
    app_.Start();
    started_ = true;
  }
  return true;
}

void DemoHost::Poll() {
  TimePoint now = clock_.Now();
  // The answer goes first because it may start the job, whose end counts from answerAt_ rather
  // than from now. With the default times, a key sent at 0 and first polled at 350 is answered
  // (due at 100) and its job ended (due at 300) in the same call.
  if (pending_ && now >= answerAt_) {
    app_.Answer(*pending_);
    pending_ = nullptr;
    term_.lock = KeyboardLock::kNone;
    term_.insertMode = false;
    if (app_.TakeJobStarted()) jobEndsAt_ = answerAt_ + timing_.job;
  }
  if (jobEndsAt_ && now >= *jobEndsAt_) {
    app_.EndJob();
    jobEndsAt_.reset();
  }
}

KeyboardLock DemoHost::Lock() {
  Poll();
  return term_.lock;
}

KeyStatus DemoHost::SendKey(const Key& key) {
  Poll();
  if (!key.special || !IsAttentionKey(key.special->action)) return term_.Press(key);
  if (term_.lock == KeyboardLock::kWaiting) return KeyStatus::kBusy;
  if (term_.lock == KeyboardLock::kOperatorError) return KeyStatus::kInhibited;
  // The screen goes blank at once; the application repaints it when the answer falls due.
  if (key.special->action == KeyAction::kClear) term_.ps.Clear();
  term_.lock = KeyboardLock::kWaiting;
  pending_ = key.special;
  answerAt_ = clock_.Now() + timing_.response;
  return KeyStatus::kOk;
}

KeyboardLock DemoHost::WaitForHost(std::optional<Duration> timeout) {
  std::optional<TimePoint> deadline;
  if (timeout) deadline = clock_.Now() + *timeout;
  for (Poll(); term_.lock == KeyboardLock::kWaiting; Poll()) {
    if (deadline && clock_.Now() >= *deadline) break;
    // Sleeps to the earlier of the two times, and the loop's Poll then applies the answer. Without
    // a timeout, answerAt_ alone ends the wait.
    clock_.SleepUntil(deadline ? std::min(*deadline, answerAt_) : answerAt_);
  }
  return term_.lock;
}

std::optional<TimePoint> DemoHost::NextEvent() const {
  std::optional<TimePoint> next = jobEndsAt_;
  if (pending_ && (!next || answerAt_ < *next)) next = answerAt_;
  return next;
}

std::string DemoHost::ScreenText(bool withAttributes) {
  Poll();
  // With no work outstanding, or a poll time of 0, the read costs no time.
  if (std::optional<TimePoint> next = NextEvent(); next && timing_.poll.count() > 0) {
    clock_.SleepUntil(std::min(*next, clock_.Now() + timing_.poll));
    Poll();
  }
  return term_.ps.Text(withAttributes);
}

int DemoHost::Cursor() {
  Poll();
  return term_.ps.cursor;
}

KeyStatus DemoHost::SetCursor(int pos) {
  Poll();
  if (term_.lock == KeyboardLock::kWaiting) return KeyStatus::kBusy;
  term_.ps.cursor = PresentationSpace::Wrap(pos);
  return KeyStatus::kOk;
}

CopyStatus DemoHost::CopyString(int pos, std::string_view text) {
  Poll();
  return term_.CopyString(pos, text);
}

}  // namespace cobbret
