#include "s3270_backend.h"

#include <chrono>
#include <cstdio>

#include "actions.h"

namespace cobbret::s3270 {
namespace {

using std::chrono::steady_clock;

// Seconds as s3270's Wait() takes them.
std::string Seconds(Duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(d.count()) / 1000.0);
  return text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

// Letting go of a connection should not take the configured minute.
constexpr Duration kCloseTimeout{2000};

}  // namespace

S3270Backend::S3270Backend(Options options, const BackendContext& context)
    : options_(std::move(options)), shortName_(context.shortName), platform_(context.platform) {}

S3270Backend::~S3270Backend() { Close(); }

void S3270Backend::Report(const std::string& message) {
  platform_.Report(std::string("session ") + shortName_ + ": " + message);
}

std::optional<Reply> S3270Backend::Run(const std::string& actions, std::optional<TimePoint> deadline) {
  if (!port_ || port_->Broken()) {
    status_.connected = false;
    return std::nullopt;
  }
  std::optional<Reply> reply = port_->Run(actions, deadline);
  if (!reply) {
    status_.connected = false;
    Report("s3270 " + port_->failure() + "; the session is lost");
    return reply;
  }
  status_ = reply->status;
  return reply;
}

std::optional<Reply> S3270Backend::Run(const std::string& actions) {
  return Run(actions, steady_clock::now() + options_.timeout);
}

bool S3270Backend::Open() {
  if (Alive()) return true;
  Close();
  if (options_.host.empty()) {
    Report("no host configured (host=NAME[:PORT])");
    return false;
  }
  std::string error;
  std::unique_ptr<Channel> channel;
  if (options_.scriptPort) {
    channel = platform_.Connect(options_.scriptHost, options_.scriptPort, options_.timeout, &error);
  } else {
    long seconds = static_cast<long>(options_.timeout.count() / 1000);
    channel = platform_.Start({options_.program, "-utf8", "-model", std::to_string(options_.model), "-connecttimeout",
                               std::to_string(seconds)},
                              &error);
  }
  if (!channel) {
    Report(error);
    return false;
  }
  port_ = std::make_unique<ScriptPort>(std::move(channel));
  operatorError_ = false;
  // Attention keys return at once, as a program expects; Wait waits.
  std::optional<Reply> set = Run("Set(aidWait,false)");
  std::string host = options_.lu.empty() ? options_.host : options_.lu + "@" + options_.host;
  std::optional<Reply> connect = set ? Run("Connect(" + *QuotedArgument(host) + ")") : std::nullopt;
  if (!connect || !connect->ok || !connect->status.connected) {
    if (connect && connect->status.hostConnected)
      Report(options_.host + " does not speak TN3270 (s3270 took it for a line-mode host)");
    else if (connect)
      Report("cannot connect to " + options_.host + ": " + Joined(connect->data));
    Close();
    return false;
  }
  return true;
}

void S3270Backend::Close() {
  if (!port_) return;
  // A started engine ends with its input; one on a script port lives on
  // for its next client, without the host connection.
  if (!port_->Broken() && status_.hostConnected) port_->Run("Disconnect()", steady_clock::now() + kCloseTimeout);
  port_.reset();
  status_.connected = status_.hostConnected = false;
  operatorError_ = false;
}

bool S3270Backend::Alive() { return port_ && !port_->Broken() && status_.connected; }

void S3270Backend::Refresh() { Run(""); }

KeyboardLock S3270Backend::LockFromStatus() {
  if (status_.keyboard == 'U') {
    operatorError_ = false;
    return KeyboardLock::kNone;
  }
  if (status_.keyboard == 'E') operatorError_ = true;
  return operatorError_ ? KeyboardLock::kOperatorError : KeyboardLock::kWaiting;
}

KeyboardLock S3270Backend::Lock() {
  Refresh();
  return LockFromStatus();
}

KeyStatus S3270Backend::SendKey(const Key& key) { return SendKeys(std::span<const Key>(&key, 1)); }

KeyStatus S3270Backend::SendKeys(std::span<const Key> keys) {
  std::size_t i = 0;
  while (i < keys.size()) {
    if (!Alive()) return KeyStatus::kOk;
    // A key on a locked keyboard would wait in s3270 until the host
    // unlocks it: look first (the host may have answered meanwhile).
    if (status_.keyboard != 'U') Refresh();
    KeyboardLock lock = LockFromStatus();
    const KeyRow* special = keys[i].special;
    if (special && special->action == KeyAction::kReset) {
      // Reset clears a refused key; it does not end a wait for the host.
      if (lock == KeyboardLock::kWaiting) return KeyStatus::kBusy;
      if (lock == KeyboardLock::kOperatorError) {
        Run("Reset()");
        operatorError_ = false;
      }
      ++i;
      continue;
    }
    if (lock == KeyboardLock::kWaiting) return KeyStatus::kBusy;
    if (lock == KeyboardLock::kOperatorError) return KeyStatus::kInhibited;

    // One line of actions: the keys up to the next Reset, or up to and
    // including the next attention key, after which the host has the word.
    std::string line;
    std::string typed;
    bool attention = false;
    auto flush = [&] {
      if (typed.empty()) return;
      if (!line.empty()) line += ' ';
      line += TypeActions(typed);
      typed.clear();
    };
    for (; i < keys.size() && !attention; ++i) {
      const Key& key = keys[i];
      if (!key.special) {
        typed += key.ch;
        continue;
      }
      if (key.special->action == KeyAction::kReset) break;
      flush();
      std::string action = KeyActionText(*key.special);
      if (action.empty()) continue;
      if (!line.empty()) line += ' ';
      line += action;
      attention = IsAttentionKey(key.special->action);
    }
    flush();
    if (line.empty()) continue;
    std::optional<Reply> reply = Run(line);
    if (!reply) return KeyStatus::kOk;
    if (!reply->ok) {
      // Typed into a protected field, past a field's end and the like: the
      // keyboard stays locked until Reset.
      operatorError_ = true;
      return KeyStatus::kInhibited;
    }
    if (attention) operatorError_ = false;
  }
  return KeyStatus::kOk;
}

KeyboardLock S3270Backend::WaitForHost(std::optional<Duration> timeout) {
  if (!Alive()) return KeyboardLock::kNone;
  KeyboardLock lock = Lock();
  if (lock != KeyboardLock::kWaiting) return lock;
  if (timeout) {
    Run("Wait(" + Seconds(*timeout) + ",Unlock)", steady_clock::now() + *timeout + options_.timeout);
  } else {
    Run("Wait(Unlock)", std::nullopt);
  }
  return LockFromStatus();
}

std::string S3270Backend::ScreenText(bool withAttributes) {
  std::optional<Reply> reply = Run("ReadBuffer(Ascii)");
  if (reply && reply->ok) {
    std::optional<std::string> screen =
        ScreenFromBuffer(reply->data, reply->status.rows, reply->status.columns, withAttributes);
    if (screen) return *screen;
    Report("s3270 gave a screen of another form than its status line");
  }
  return std::string(static_cast<std::size_t>(ScreenSize()), ' ');
}

std::string S3270Backend::ScreenPart(int from, int length, bool withAttributes) {
  // Ascii1 writes each row of its answer apart, ReadBuffer the whole screen
  // at once: for a part on fewer than half the rows Ascii1 costs less.
  // Attribute bytes come only with ReadBuffer.
  const int columns = status_.columns;
  const int firstRow = columns > 0 ? from / columns : 0;
  const int rowsTaken = columns > 0 ? (from + length - 1) / columns - firstRow + 1 : 0;
  if (withAttributes || rowsTaken <= 0 || rowsTaken * 2 >= status_.rows)
    return Backend::ScreenPart(from, length, withAttributes);
  std::optional<Reply> reply = Run("Ascii1(" + std::to_string(firstRow + 1) + "," +
                                   std::to_string(from % columns + 1) + "," + std::to_string(length) + ")");
  if (reply && reply->ok) {
    std::optional<std::string> text = TextFromAscii(reply->data, static_cast<std::size_t>(length));
    if (text) return *text;
    Report("s3270 gave another part of the screen than was asked for");
  }
  return std::string(static_cast<std::size_t>(length), ' ');
}

int S3270Backend::Cursor() { return status_.cursorRow * status_.columns + status_.cursorColumn; }

int S3270Backend::Columns() { return status_.columns > 0 ? status_.columns : kColumns; }

namespace {

// MoveCursor1's arguments for a 0-based cell.
std::string MoveCursorAction(int pos, int columns) {
  return "MoveCursor1(" + std::to_string(pos / columns + 1) + "," + std::to_string(pos % columns + 1) + ")";
}

}  // namespace

KeyStatus S3270Backend::SetCursor(int pos) {
  if (LockFromStatus() == KeyboardLock::kWaiting && Lock() == KeyboardLock::kWaiting) return KeyStatus::kBusy;
  Run(MoveCursorAction(pos, Columns()));
  return KeyStatus::kOk;
}

// The engine types the text at pos and the cursor goes back where it was;
// text that runs past the field skips on as the engine's typing does.
CopyStatus S3270Backend::CopyString(int pos, std::string_view text) {
  if (Lock() != KeyboardLock::kNone) return CopyStatus::kInhibited;
  const int back = Cursor();
  std::optional<Reply> typed = Run(MoveCursorAction(pos, Columns()) + " " + TypeActions(text));
  bool refused = typed && !typed->ok;
  // A refused key locks the keyboard; a copy leaves it as it was.
  Run((refused ? std::string("Reset() ") : std::string()) + MoveCursorAction(back, Columns()));
  return refused ? CopyStatus::kInhibited : CopyStatus::kOk;
}

int S3270Backend::ScreenSize() {
  return status_.rows > 0 && status_.columns > 0 ? status_.rows * status_.columns : kScreenSize;
}

int S3270Backend::Model() {
  // The terminal's name, IBM-3279-N-E: asked now, so that the connection
  // the caller reads afterwards is the one there is now.
  std::optional<Reply> reply = Run("Query(Model)");
  if (reply && reply->ok && reply->data.size() == 1) {
    const std::string& name = reply->data[0];
    std::size_t dash = name.find('-', name.find('-') + 1);
    if (dash != std::string::npos && dash + 1 < name.size() && name[dash + 1] >= '2' && name[dash + 1] <= '5' &&
        (dash + 2 == name.size() || name[dash + 2] == '-'))
      return name[dash + 1] - '0';
  }
  return status_.model > 0 ? status_.model : options_.model;
}

std::unique_ptr<Backend> MakeS3270Backend(const std::string& arguments, const BackendContext& context,
                                          std::string& error) {
  std::optional<Options> options = ParseOptions(arguments, &error);
  if (!options) return nullptr;
  return std::make_unique<S3270Backend>(std::move(*options), context);
}

}  // namespace cobbret::s3270
