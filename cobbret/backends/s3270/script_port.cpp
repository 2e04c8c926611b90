/*
 * Sends a line of actions over the channel and gathers the engine's reply line by line. Run writes
 * the line, ReadLine cuts the bytes in pending_ into lines, and ParseStatus reads the line before
 * "ok" or "error". Failures while sending or reading go through Break, which drops the channel, so
 * a late reply cannot be taken for the answer to a later action.
 */
#include "script_port.h"

#include <charconv>

namespace cobbret::s3270 {
namespace {

bool Number(std::string_view field, int* out) {
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), *out);
  return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

std::optional<EngineStatus> ParseStatus(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    std::size_t space = line.find(' ');
    std::string_view field = line.substr(0, space);
    // Two spaces in a row, or one in front, give an empty field and refuse the line.
    if (field.empty()) return std::nullopt;
    fields.push_back(field);
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  if (fields.size() != 12) return std::nullopt;
  EngineStatus s;
  if (fields[0].size() != 1 || std::string_view("ULE").find(fields[0][0]) == std::string_view::npos) return std::nullopt;
  s.keyboard = fields[0][0];
  if (fields[1] != "F" && fields[1] != "U") return std::nullopt;
  s.formatted = fields[1] == "F";
  if (fields[3] == "N") {
    s.hostConnected = false;
  } else if (fields[3].size() > 3 && fields[3].substr(0, 2) == "C(" && fields[3].back() == ')') {
    s.hostConnected = true;
  } else {
    return std::nullopt;
  }
  s.connected = s.hostConnected && (fields[4] == "I" || fields[4] == "P");
  if (!Number(fields[5], &s.model) || !Number(fields[6], &s.rows) || !Number(fields[7], &s.columns) ||
      !Number(fields[8], &s.cursorRow) || !Number(fields[9], &s.cursorColumn))
    return std::nullopt;
  // The cursor is 0-based, so with 24 rows cursorRow runs from 0 to 23. The cap of 255 keeps rows
  // times columns at 65025 or less, so the product in Run cannot overflow.
  if (s.rows <= 0 || s.columns <= 0 || s.rows > 255 || s.columns > 255 || s.cursorRow < 0 ||
      s.cursorRow >= s.rows || s.cursorColumn < 0 || s.cursorColumn >= s.columns)
    return std::nullopt;
  return s;
}

std::optional<std::string> ScriptPort::ReadLine(std::optional<TimePoint> deadline, std::size_t room) {
  std::size_t searched = 0;
  for (;;) {
    std::size_t nl = pending_.find('\n', searched);
    // The newline counts towards room: with room 1 only an empty line fits. So taken in Run never
    // passes kMaxReplyBytes and the subtraction there cannot wrap.
    if (nl != std::string::npos && nl < room) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (pending_.size() >= room) return std::nullopt;
    // The next search starts behind the bytes already looked at, so a long line arriving in pieces
    // is not scanned again from its start.
    searched = pending_.size();
    if (channel_->Receive(pending_, deadline) != Channel::Received::kData) return std::nullopt;
  }
}

void ScriptPort::Break(std::string why) {
  failure_ = std::move(why);
  channel_.reset();
  pending_.clear();
}

std::optional<Reply> ScriptPort::Run(std::string_view actions, std::optional<TimePoint> deadline) {
  if (!channel_) return std::nullopt;
  // Only the text before the first parenthesis is kept, so "Wait(5)" is reported as "Wait" and the
  // arguments stay out of the message.
  const std::string name = actions.empty() ? "a status query" : std::string(actions.substr(0, actions.find('(')));
  std::string line(actions);
  line += '\n';
  if (!channel_->Send(line)) {
    Break("did not answer " + name);
    return std::nullopt;
  }
  Reply reply;
  // The status line is the one right before "ok" or "error". A line that
  // is neither data nor status is skipped: after a failed Connect s3270
  // writes a line of stray bytes.
  std::string previous;
  std::size_t taken = 0;
  for (;;) {
    std::optional<std::string> text = ReadLine(deadline, kMaxReplyBytes - taken);
    if (!text) {
      // The size of pending_ tells an oversized reply from silence, so the message must be built
      // before Break clears it.
      Break(taken + pending_.size() >= kMaxReplyBytes
                ? "answered " + name + " with more than " + std::to_string(kMaxReplyBytes >> 20) + " MB"
                : "did not answer " + name);
      return std::nullopt;
    }
    taken += text->size() + 1;
    if (*text == "ok" || *text == "error") {
      std::optional<EngineStatus> status = ParseStatus(previous);
      if (!status) break;
      if (status->rows * status->columns > kMaxScreenCells) {
        Break("answered " + name + " with a screen of " + std::to_string(status->rows) + " x " +
              std::to_string(status->columns) + " cells, larger than a 3270 has");
        return std::nullopt;
      }
      reply.ok = *text == "ok";
      reply.status = *status;
      return reply;
    }
    if (text->rfind("data:", 0) == 0) {
      std::string_view data = std::string_view(*text).substr(5);
      if (!data.empty() && data.front() == ' ') data.remove_prefix(1);
      reply.data.emplace_back(data);
    }
    // The move comes last because data above is a view into text, copied into the reply before the
    // string is given away.
    previous = std::move(*text);
  }
  Break("did not answer " + name);
  return std::nullopt;
}

}  // namespace cobbret::s3270
