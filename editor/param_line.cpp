#include "param_line.h"

#include "line_builders.h"

namespace editor {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

ParamLine Finish(std::string line, int longField) {
  if (line.size() > kMaxLineText) return FailedAt(longField);
  return ParamLine{std::move(line), 0};
}

std::size_t QuotedRoom(unsigned keyword) { return RoomLeft(runner::QuotedLine(keyword, "").size()); }

ParamLine QuotedLine(unsigned keyword, const std::string& text, int field, bool emptyAllowed) {
  if ((text.empty() && !emptyAllowed) || !Quotable(text)) return FailedAt(field);
  return Finish(runner::QuotedLine(keyword, text), field);
}

std::int16_t ReadFieldNumber(std::string_view text) {
  // The cut comes before the scan, so leading blanks and a sign use up some of the 9 characters.
  text = text.substr(0, kNumberFieldSize);
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int32_t value = 0;  // at most 9 digits: no overflow
  while (i < text.size() && IsDigit(text[i])) value = value * 10 + (text[i++] - '0');
  if (negative) value = -value;
  // Keeps the low 16 bits instead of refusing a large number: "70000" reads as 4464.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

bool ReadInt16(std::string_view text, std::int16_t* value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !IsDigit(text[i])) return false;
  std::int32_t magnitude = 0;
  while (i < text.size() && IsDigit(text[i])) {
    magnitude = magnitude * 10 + (text[i++] - '0');
    // Checking after each digit keeps the magnitude from overflowing, however long the text. 32768
    // passes here because it is valid after a minus sign; without one, the check on v refuses it.
    if (magnitude > 32768) return false;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  std::int32_t v = negative ? -magnitude : magnitude;
  if (v > 32767) return false;
  *value = static_cast<std::int16_t>(v);
  return true;
}

}  // namespace editor
