// Trace records as text, for feeding the capture library by hand: one record
// a line, the decimal type, a blank, then the data as hexadecimal digits
// (blanks allowed between bytes; no digits for a record of length 0).
// Lines starting with '#' are comments; blank lines are skipped.
//
//   # a received path information unit, then an empty record
//   1 2D 00 00 01
//   7
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tracefeed {

struct TextRecord {
  std::int16_t type = 0;
  std::vector<std::uint8_t> data;
};

struct RecordList {
  std::vector<TextRecord> records;
  int errorLine = 0;  // 1-based line of the first error, 0 when every line was good
  std::string error;
  bool Ok() const { return errorLine == 0; }
};

RecordList ParseRecords(std::string_view text);

// Reads and parses a whole file; one that cannot be read gives errorLine -1.
RecordList ReadRecordsFile(const std::string& path);

}  // namespace tracefeed
