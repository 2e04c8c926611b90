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
    s.connected = false;
  } else if (fields[3].size() > 3 && fields[3].substr(0, 2) == "C(" && fields[3].back() == ')') {
    s.connected = true;
  } else {
    return std::nullopt;
  }
  if (!Number(fields[5], &s.model) || !Number(fields[6], &s.rows) || !Number(fields[7], &s.columns) ||
      !Number(fields[8], &s.cursorRow) || !Number(fields[9], &s.cursorColumn))
    return std::nullopt;
  if (s.rows <= 0 || s.columns <= 0 || s.rows > 255 || s.columns > 255 || s.cursorRow < 0 ||
      s.cursorRow >= s.rows || s.cursorColumn < 0 || s.cursorColumn >= s.columns)
    return std::nullopt;
  return s;
}

std::optional<std::string> ScriptPort::ReadLine(std::optional<TimePoint> deadline) {
  for (;;) {
    std::size_t nl = pending_.find('\n');
    if (nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    // A reply line is short; a peer that sends megabytes without a line
    // end is not s3270.
    if (pending_.size() > (1u << 20)) return std::nullopt;
    if (channel_->Receive(pending_, deadline) != Channel::Received::kData) return std::nullopt;
  }
}

std::optional<Reply> ScriptPort::Run(std::string_view actions, std::optional<TimePoint> deadline) {
  if (!channel_) return std::nullopt;
  std::string line(actions);
  line += '\n';
  if (!channel_->Send(line)) {
    channel_.reset();
    return std::nullopt;
  }
  Reply reply;
  // The status line is the one right before "ok" or "error". A line that
  // is neither data nor status is skipped: after a failed Connect s3270
  // writes a line of stray bytes.
  std::string previous;
  for (std::size_t lines = 0; lines < 10000; ++lines) {
    std::optional<std::string> text = ReadLine(deadline);
    if (!text) break;
    if (*text == "ok" || *text == "error") {
      std::optional<EngineStatus> status = ParseStatus(previous);
      if (!status) break;
      reply.ok = *text == "ok";
      reply.status = *status;
      return reply;
    }
    if (text->rfind("data:", 0) == 0) {
      std::string_view data = std::string_view(*text).substr(5);
      if (!data.empty() && data.front() == ' ') data.remove_prefix(1);
      reply.data.emplace_back(data);
    }
    previous = std::move(*text);
  }
  channel_.reset();
  pending_.clear();
  return std::nullopt;
}

}  // namespace cobbret::s3270
