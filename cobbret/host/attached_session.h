// A program's side of the session host: one connection, over which the
// program's HLLAPI calls go to the host's shared sessions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/wire.h"
#include "platform.h"
#include "session_parameters.h"

namespace cobbret::host {

class AttachedSession {
 public:
  enum class Outcome {
    kAttached,
    kNoHost,    // no host file, or no host behind it: the program serves itself
    kRefused,   // a host is there but did not take this program's secret
  };
  // Reaches the host that the host file at hostFile names.
  static Outcome Attach(const std::string& hostFile, Platform& platform, std::unique_ptr<AttachedSession>* out);

  explicit AttachedSession(std::unique_ptr<Channel> channel) : channel_(std::move(channel)), reader_(*channel_) {}

  // One call carried out by the host: false when the host has gone (the
  // connection closed, or no answer came by the deadline).
  bool Call(const WireCall& call, WireAnswer* answer, std::optional<TimePoint> deadline);

 private:
  std::unique_ptr<Channel> channel_;
  WireReader reader_;
};

}  // namespace cobbret::host
