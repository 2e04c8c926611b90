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
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tracefeed {

struct TextRecord {
  std::int16_t type = 0;
  std::vector<std::uint8_t> data;
};

// Reads the records one at a time, a character at a time, so that a file of
// any size (or a line of any length) takes no more memory than one record.
class RecordReader {
 public:
  // Reads an open stream to its end.
  explicit RecordReader(std::FILE* file);
  // Reads a text in memory.
  explicit RecordReader(std::string_view text);
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // The next record; false at the end of the text or at its first error.
  bool Next(TextRecord& record);

  // 1-based line of the first error, -1 when the stream could not be read,
  // 0 when every line so far was good.
  long long errorLine() const { return errorLine_; }
  const std::string& error() const { return error_; }
  bool Ok() const { return errorLine_ == 0; }

 private:
  static constexpr int kEnd = -1;      // no more text
  static constexpr int kLineEnd = -2;  // LF, CR LF, or a CR that ends the text
  static constexpr int kUnread = -3;
  // The current character (a byte, kLineEnd or kEnd), and moving past it.
  int Current();
  void Advance() { current_ = kUnread; }
  bool AtLineEnd() { return Current() == kLineEnd || Current() == kEnd; }
  int ReadByte();
  int PeekByte();
  void ScanBytes(TextRecord& record, std::size_t& bytes);
  // Parses the rest of a line that starts a record; returns an error text,
  // empty on success.
  std::string ParseRecord(TextRecord& record);

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::string_view text_;  // what is left to read of the buffer or the text
  int current_ = kUnread;
  long long line_ = 0;  // a records file may hold more lines than an int counts
  long long errorLine_ = 0;
  std::string error_;
};

struct RecordList {
  std::vector<TextRecord> records;
  long long errorLine = 0;  // 1-based line of the first error, 0 when every line was good
  std::string error;
  bool Ok() const { return errorLine == 0; }
};

// Every record of a text at once (small texts: tests, fuzzing).
RecordList ParseRecords(std::string_view text);

}  // namespace tracefeed
