#include "record_text.h"

#include <fstream>
#include <sstream>

namespace tracefeed {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses one non-comment line; returns an error text, empty on success.
std::string ParseLine(std::string_view line, TextRecord& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < line.size() && line[i] == '-') {
    negative = true;
    ++i;
  }
  long value = 0;
  std::size_t digits = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (line[i] - '0');
    if (value > 32768) return "type out of the 16-bit range";
  }
  if (digits == 0) return "a line starts with the decimal record type";
  if (negative) value = -value;
  if (value > 32767) return "type out of the 16-bit range";
  if (i < line.size() && !IsBlank(line[i])) return "a blank must follow the type";
  out.type = static_cast<std::int16_t>(value);
  out.data.clear();

  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    int high = HexValue(line[i]);
    int low = i + 1 < line.size() ? HexValue(line[i + 1]) : -1;
    if (high < 0) return "not a hexadecimal digit";
    if (low < 0) return "bytes are two hexadecimal digits each";
    out.data.push_back(static_cast<std::uint8_t>(high * 16 + low));
    i += 2;
  }
  if (out.data.size() > 0xFFFF) return "more than 65535 data bytes";
  return "";
}

}  // namespace

RecordList ParseRecords(std::string_view text) {
  RecordList list;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    if (first == line.size() || line[0] == '#') continue;
    TextRecord record;
    std::string error = ParseLine(line, record);
    if (!error.empty()) {
      list.errorLine = number;
      list.error = error;
      return list;
    }
    list.records.push_back(std::move(record));
  }
  return list;
}

RecordList ReadRecordsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    RecordList list;
    list.errorLine = -1;
    list.error = "cannot read " + path;
    return list;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseRecords(text.str());
}

}  // namespace tracefeed
