#include "record_text.h"

#include <cerrno>
#include <cstring>

namespace tracefeed {

namespace {

constexpr std::size_t kMaxData = 0xFFFF;

constexpr bool IsBlank(int c) { return c == ' ' || c == '\t'; }

constexpr int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// HexValue of every byte, for the scan of a record's data.
struct HexTable {
  std::int8_t value[256];
  constexpr HexTable() : value() {
    for (int c = 0; c < 256; ++c) value[c] = static_cast<std::int8_t>(HexValue(c));
  }
};
constexpr HexTable kHex;

}  // namespace

RecordReader::RecordReader(std::FILE* file) : file_(file), buffer_(1 << 16) {}

RecordReader::RecordReader(std::string_view text) : text_(text) {}

int RecordReader::PeekByte() {
  if (text_.empty() && file_) {
    std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (got == 0) {
      if (std::ferror(file_) && errorLine_ == 0) {
        errorLine_ = -1;
        error_ = std::strerror(errno);
      }
      file_ = nullptr;
    }
    text_ = std::string_view(buffer_.data(), got);
  }
  return text_.empty() ? kEnd : static_cast<unsigned char>(text_.front());
}

int RecordReader::ReadByte() {
  int c = PeekByte();
  if (c != kEnd) text_.remove_prefix(1);
  return c;
}

int RecordReader::Current() {
  if (current_ != kUnread) return current_;
  int c = ReadByte();
  if (c == '\n') {
    c = kLineEnd;
  } else if (c == '\r') {
    int next = PeekByte();
    if (next == '\n') ReadByte();
    // Anywhere else a CR is a character of the line.
    if (next == '\n' || next == kEnd) c = kLineEnd;
  }
  return current_ = c;
}

// Takes whole bytes and blanks straight from what is buffered, up to the
// first character that needs a closer look (a line end, a bad digit, the
// buffer's last character); the caller goes on from there.
void RecordReader::ScanBytes(TextRecord& record, std::size_t& bytes) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text_.data());
  const unsigned char* end = p + text_.size();
  while (end - p >= 2) {
    if (IsBlank(*p)) {
      ++p;
      continue;
    }
    const int high = kHex.value[p[0]], low = kHex.value[p[1]];
    if ((high | low) < 0) break;
    if (++bytes <= kMaxData) record.data.push_back(static_cast<std::uint8_t>(high * 16 + low));
    p += 2;
  }
  text_.remove_prefix(static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(text_.data())));
}

std::string RecordReader::ParseRecord(TextRecord& record) {
  bool negative = false;
  if (Current() == '-') {
    negative = true;
    Advance();
  }
  long value = 0;
  std::size_t digits = 0;
  for (; Current() >= '0' && Current() <= '9'; ++digits, Advance()) {
    value = value * 10 + (Current() - '0');
    if (value > 32768) return "type out of the 16-bit range";
  }
  if (digits == 0) return "a line starts with the decimal record type";
  if (negative) value = -value;
  if (value > 32767) return "type out of the 16-bit range";
  if (!AtLineEnd() && !IsBlank(Current())) return "a blank must follow the type";
  record.type = static_cast<std::int16_t>(value);
  record.data.clear();

  // Bytes past the 65535th are counted, not kept, so an error further on
  // the line is still the one reported.
  std::size_t bytes = 0;
  for (;;) {
    if (current_ == kUnread) ScanBytes(record, bytes);
    if (AtLineEnd()) break;
    int c = Current();
    Advance();
    if (IsBlank(c)) continue;
    int high = HexValue(c);
    int low = HexValue(Current());  // -1 at the line end too
    if (high < 0) return "not a hexadecimal digit";
    if (low < 0) return "bytes are two hexadecimal digits each";
    Advance();
    if (++bytes <= kMaxData) record.data.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  if (bytes > kMaxData) return "more than 65535 data bytes";
  return "";
}

bool RecordReader::Next(TextRecord& record) {
  while (errorLine_ == 0 && Current() != kEnd) {
    ++line_;
    const int first = Current();
    while (!AtLineEnd() && (first == '#' || IsBlank(Current()))) Advance();
    const bool skipped = AtLineEnd();  // a comment or a blank line
    if (!skipped) {
      // A record starts in the first column: a line indented by blanks has
      // no type where the type must be.
      std::string error = IsBlank(first) ? "a line starts with the decimal record type" : ParseRecord(record);
      if (!error.empty()) {
        errorLine_ = line_;
        error_ = error;
        return false;
      }
    }
    if (Current() == kLineEnd) Advance();
    if (errorLine_ != 0) return false;  // the stream failed under the record
    if (!skipped) return true;
  }
  return false;
}

RecordList ParseRecords(std::string_view text) {
  RecordList list;
  RecordReader reader(text);
  for (TextRecord record; reader.Next(record);) list.records.push_back(record);
  list.errorLine = reader.errorLine();
  list.error = reader.error();
  return list;
}

}  // namespace tracefeed
