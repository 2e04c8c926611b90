// The x3270 suite's scripting protocol as s3270 speaks it on its standard
// input and output or on its script port: one action a line; the reply is
// data lines, a status line and "ok" or "error".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "platform.h"

namespace cobbret::s3270 {

// The status line s3270 gives with every reply.
struct EngineStatus {
  char keyboard = 'L';  // U unlocked, L locked, E error
  bool formatted = false;
  bool hostConnected = false;  // C(host) rather than N
  // Connected in 3270 mode (I, or P before the host's BIND), not in the
  // line or character mode s3270 falls back to for a host that does not
  // speak TN3270: only this is a session's connection.
  bool connected = false;
  int model = 0;
  int rows = 0;
  int columns = 0;
  int cursorRow = 0;  // 0-based
  int cursorColumn = 0;
};

// Nothing when the line is not a status line of twelve fields.
std::optional<EngineStatus> ParseStatus(std::string_view line);

// The most one reply may hold: a screen of kMaxScreenCells read with its
// attributes takes a fraction of this; more is not s3270.
constexpr std::size_t kMaxReplyBytes = 4u << 20;

struct Reply {
  bool ok = false;                 // "ok" rather than "error"
  std::vector<std::string> data;   // the "data: " lines, without the prefix
  EngineStatus status;
};

class ScriptPort {
 public:
  explicit ScriptPort(std::unique_ptr<Channel> channel) : channel_(std::move(channel)) {}

  // Runs one line of actions. Nothing when the engine does not answer by
  // deadline, the stream ends, the reply is not of the protocol's form, is
  // longer than kMaxReplyBytes or claims a screen larger than
  // kMaxScreenCells; the port is then broken and answers nothing more, and
  // failure() says why.
  std::optional<Reply> Run(std::string_view actions, std::optional<TimePoint> deadline);
  bool Broken() const { return !channel_; }
  // Why the port broke, naming the action: "did not answer Connect".
  const std::string& failure() const { return failure_; }

 private:
  // The next line, when it comes by deadline within room bytes.
  std::optional<std::string> ReadLine(std::optional<TimePoint> deadline, std::size_t room);
  void Break(std::string why);

  std::unique_ptr<Channel> channel_;
  std::string pending_;  // received bytes not yet taken as lines
  std::string failure_;
};

}  // namespace cobbret::s3270
