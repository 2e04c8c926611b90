// The window's calls to the host, off the window's thread: keys and cursor
// moves queue up in the order the user gave them and go to the host one
// after the other, each waiting while the host is still answering the one
// before; between them, and every little while, the worker copies the
// screen, so the window repaints and takes keys while the host works.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "cobbret_api.h"
#include "host_session.h"
#include "keystrokes.h"
#include "terminal_screen.h"

namespace session_window {

// A key the worker has sent: taken by the host or refused.
struct KeyOutcome {
  cobbret::Key key;
  bool taken = false;
};

class SessionWorker {
 public:
  // Connects to the session at once (connectResult tells how it went) and
  // then works on its own thread; changed() is called there whenever there
  // is a new screen or an outcome to take.
  SessionWorker(HllapiEntryPoint entry, char shortName, std::function<void()> changed);
  ~SessionWorker();
  SessionWorker(const SessionWorker&) = delete;
  SessionWorker& operator=(const SessionWorker&) = delete;

  std::uint16_t ConnectResult() const { return connectResult_; }
  bool Connected() const { return connected_; }

  void Press(const cobbret::Key& key);
  void MoveCursor(int pos);
  // The latest screen.
  TerminalScreen Screen();
  // The keys sent since the last call, in order.
  std::vector<KeyOutcome> TakeOutcomes();
  // Nothing queued or under way.
  bool Idle();

 private:
  struct Job {
    enum { kKey, kCursor } kind;
    cobbret::Key key;
    int pos = 0;
  };
  void Run();
  void Do(const Job& job);
  // Until the host has answered (true), or the worker stops (false).
  bool WaitForHost();
  void Copy();

  HostSession host_;
  const char shortName_;
  std::function<void()> changed_;
  std::uint16_t connectResult_ = 0;
  bool connected_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool busy_ = false;  // a job is under way
  std::chrono::steady_clock::time_point lastConnect_;
  bool stop_ = false;
  TerminalScreen screen_;
  std::vector<KeyOutcome> outcomes_;
  std::thread thread_;
};

}  // namespace session_window
