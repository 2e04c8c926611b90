/*
 * Turns script lines into numbered list entries and back. FormatEntry puts the number before the
 * text that FitLine has cut, and LineText scans past that number to recover the text.
 */
#include "list_entry.h"

#include <cstdio>

#include "script_record.h"

namespace editor {
namespace {

// The white space that a scan's blank skips.
bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view FitLine(std::string_view text) {
  return text.substr(0, std::min<std::size_t>(text.size(), runner::kMaxLineLength));
}

std::string FormatEntry(int number, std::string_view text) {
  char prefix[16];
  // Short numbers are padded to three columns: 7 is followed by three blanks, 1000 by one.
  std::snprintf(prefix, sizeof prefix, "%-3d ", number);
  std::string entry(prefix);
  entry.append(FitLine(text));
  return entry;
}

std::optional<std::string> LineText(std::string_view entry) {
  std::size_t i = 0;
  while (i < entry.size() && IsScanSpace(entry[i])) ++i;
  if (i < entry.size() && (entry[i] == '+' || entry[i] == '-')) ++i;
  std::size_t digits = i;
  while (i < entry.size() && IsDigit(entry[i])) ++i;
  // The blank ends the number, so a text that starts with digits, such as "42 x", stays whole.
  if (i == digits) return std::nullopt;
  while (i < entry.size() && IsScanSpace(entry[i])) ++i;
  if (i == entry.size()) return std::nullopt;
  return std::string(entry.substr(i));
}

}  // namespace editor
