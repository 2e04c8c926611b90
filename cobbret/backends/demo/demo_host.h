// The built-in demo host: a terminal and the demo application behind it.
// The host answers an attention key after a delay, so the keyboard stays
// locked meanwhile, and the status screen's batch job ends a while later.
// Everything happens when the session is next looked at; there is no thread.
#pragma once

#include <optional>

#include "backend.h"
#include "demo_application.h"

namespace cobbret {

struct DemoTiming {
  Duration response{100};  // attention key to the host's answer
  Duration job{200};       // the status screen's job, from the answer that started it
  // Reading the screen while the host is still at work costs this long (or
  // until the work is done), as a call into a busy emulator does; loops
  // that poll for a text then take turns instead of spinning.
  Duration poll{10};
};

class DemoHost : public Backend {
 public:
  DemoHost(Clock& clock, DemoTiming timing);

  bool Open() override;
  // The demo host lives in the library: its screen stays as the program
  // left it, as a session of the emulator would.
  void Close() override {}
  bool Alive() override { return true; }
  KeyboardLock Lock() override;
  KeyStatus SendKey(const Key& key) override;
  KeyboardLock WaitForHost(std::optional<Duration> timeout) override;
  std::string ScreenText(bool withAttributes) override;
  int Cursor() override;
  KeyStatus SetCursor(int pos) override;
  CopyStatus CopyString(int pos, std::string_view text) override;
  InhibitReason Inhibit() override { return term_.inhibit; }
  bool InsertMode() override { return term_.insertMode; }
  int ScreenSize() override { return kScreenSize; }
  int Model() override { return kModel; }

  const Terminal& terminal() const { return term_; }

 private:
  // Applies the answer and the job's end when they are due.
  void Poll();
  // The time of the host's next piece of work, if any.
  std::optional<TimePoint> NextEvent() const;

  Clock& clock_;
  DemoTiming timing_;
  Terminal term_;
  DemoApplication app_{term_};
  bool started_ = false;
  const KeyRow* pending_ = nullptr;  // the attention key the host is answering
  TimePoint answerAt_{};
  std::optional<TimePoint> jobEndsAt_;
};

}  // namespace cobbret
