// The x3270 suite's scripting protocol as s3270 speaks it on its standard
// input and output or on its script port: one action a line; the reply is
// data lines, a status line and "ok" or "error".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform.h"

namespace cobbret::s3270 {

// The status line s3270 gives with every reply.
struct EngineStatus {
  char keyboard = 'L';  // U unlocked, L locked, E error
  bool formatted = false;
  bool connected = false;  // C(host) rather than N
  int model = 0;
  int rows = 0;
  int columns = 0;
  int cursorRow = 0;  // 0-based
  int cursorColumn = 0;
};

// Nothing when the line is not a status line of twelve fields.
std::optional<EngineStatus> ParseStatus(std::string_view line);

struct Reply {
  bool ok = false;                 // "ok" rather than "error"
  std::vector<std::string> data;   // the "data: " lines, without the prefix
  EngineStatus status;
};

class ScriptPort {
 public:
  explicit ScriptPort(std::unique_ptr<Channel> channel) : channel_(std::move(channel)) {}

  // Runs one line of actions. Nothing when the engine does not answer by
  // deadline, the stream ends or the reply is not of the protocol's form;
  // the port is then broken and answers nothing more.
  std::optional<Reply> Run(std::string_view actions, std::optional<TimePoint> deadline);
  bool Broken() const { return !channel_; }

 private:
  std::optional<std::string> ReadLine(std::optional<TimePoint> deadline);

  std::unique_ptr<Channel> channel_;
  std::string pending_;  // received bytes not yet taken as lines
};

}  // namespace cobbret::s3270
