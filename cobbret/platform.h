// What a backend may need of the machine it runs on: start an outside
// program, reach one over TCP, and tell the user why a session cannot be
// served. Tests put a platform of their own in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"

namespace cobbret {

// A byte stream to an outside program: the standard input and output of a
// program the platform started, or a TCP connection. Closing the channel
// (destroying it) ends the stream and, for a started program, the program.
class Channel {
 public:
  virtual ~Channel() = default;

  // Sends all of data; false when the peer is gone.
  virtual bool Send(std::string_view data) = 0;

  enum class Received { kData, kClosed, kTimedOut };
  // Appends what has arrived to into, waiting for at least one byte until
  // deadline (none: as long as it takes). kClosed at the end of the stream
  // or on an error.
  virtual Received Receive(std::string& into, std::optional<TimePoint> deadline) = 0;
};

// A TCP port on the loopback interface that takes connections.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual std::uint16_t Port() const = 0;
  // The next connection, waiting for one until deadline; null when none
  // came in time or the port failed.
  virtual std::unique_ptr<Channel> Accept(std::optional<TimePoint> deadline) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Starts argv[0] (looked up on the search path) with argv, its standard
  // input and output on the channel and its error output discarded. Null,
  // with the reason in *error, when it cannot be started.
  virtual std::unique_ptr<Channel> Start(const std::vector<std::string>& argv, std::string* error) = 0;
  // A TCP connection to host:port, made within timeout. Null, with the
  // reason in *error, when it is refused or not made in time.
  virtual std::unique_ptr<Channel> Connect(const std::string& host, std::uint16_t port, Duration timeout,
                                           std::string* error) = 0;
  // A port of its own on 127.0.0.1 (the system picks the number), for
  // programs of this machine only. Null, with the reason, when there is none.
  virtual std::unique_ptr<Listener> Listen(std::string* error) {
    *error = "no loopback port here";
    return nullptr;
  }
  // Tells the user why something failed (standard error, or the debugger's
  // output under Windows), one line without its line end.
  virtual void Report(const std::string& message) = 0;
};

// The operating system's processes, sockets and error output.
Platform& SystemPlatform();

}  // namespace cobbret
