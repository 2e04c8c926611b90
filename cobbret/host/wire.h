// What the session host and the programs attached to it say to each other
// over their loopback connection. Every number is little-endian.
//
//   hello     program -> host   "COBBRET-HOST 1 " TOKEN "\n"
//             host -> program   "OK\n", or the connection is closed
//   call      program -> host   'H' function:u16 length:u16 position:u16
//                               parameters:4 size:u32 data[size]
//             host -> program   returnCode:u16 length:u16 size:u32 data[size]
//
// A call is one HLLAPI call of the program: the host carries it out with
// the program's session parameters and sends back the return code, the
// length and the bytes the function wrote into the data string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"
#include "session_parameters.h"

namespace cobbret::host {

constexpr std::string_view kHelloPrefix = "COBBRET-HOST 1 ";
constexpr std::string_view kHelloAccepted = "OK\n";
// No data string of a call is larger (a screen of the largest model, or a
// copy of 65535 characters).
constexpr std::uint32_t kMaxWireData = 65536;

struct WireCall {
  std::uint16_t function = 0;
  std::uint16_t length = 0;
  std::uint16_t position = 0;  // what the return-code reference held
  SessionParameters params;
  std::string data;
};

struct WireAnswer {
  std::uint16_t returnCode = 0;
  std::uint16_t length = 0;
  std::string data;
};

std::string EncodeCall(const WireCall& call);
std::string EncodeAnswer(const WireAnswer& answer);

// Reads whole messages from a channel, keeping what arrived beyond them.
class WireReader {
 public:
  explicit WireReader(Channel& channel) : channel_(channel) {}

  enum class Got { kMessage, kClosed, kTimedOut, kMalformed };
  // A line ending in "\n" of at most maxSize bytes (the hello).
  Got ReadLine(std::string* line, std::size_t maxSize, std::optional<TimePoint> deadline);
  Got ReadCall(WireCall* call, std::optional<TimePoint> deadline);
  Got ReadAnswer(WireAnswer* answer, std::optional<TimePoint> deadline);

 private:
  // Waits until n bytes are pending.
  Got Fill(std::size_t n, std::optional<TimePoint> deadline);
  // Waits for the data string behind a message's header and takes the
  // whole message from what is pending.
  Got TakeData(std::size_t header, std::uint32_t size, std::string* data, std::optional<TimePoint> deadline);

  Channel& channel_;
  std::string pending_;
};

}  // namespace cobbret::host
