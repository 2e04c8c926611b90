// The state every decoder writes through: the line under construction, the
// line writer, the time base and the dump state with its character column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "hex_digits.h"
#include "line_output.h"
#include "time_stamp.h"
#include "trace_record.h"

namespace pellucor {

// Every written line: 78 characters of text, then CR LF.
constexpr std::size_t kLineText = 78;
constexpr std::size_t kLineBytes = kLineText + 2;
// A character-style line: its digits end here, its column follows.
constexpr std::size_t kCharHexWidth = 40;

enum class DumpStyle {
  kWideHex,    // 32 bytes a line in groups of four, no characters
  kChar,       // 16 bytes a line and the EBCDIC character column
  kPackedHex,  // two digits a byte inside a line, no blanks, no line changes
};

class RenderContext {
 public:
  explicit RenderContext(LineOutput& out, TimeBase time = {}) : out_(out), line_(out.LineSpace()), time_(time) {}

  // The line under construction. Start replaces it, Append extends it; text
  // past the buffer is dropped, as WriteLine would drop it anyway. Nothing
  // behind the text is kept: WriteLine blanks what a short line lacks.
  void Start(std::string_view text) {
    size_ = 0;
    Append(text);
  }
  void Append(std::string_view text) {
    std::size_t n = text.size() < kCapacity - size_ ? text.size() : kCapacity - size_;
    std::memcpy(line_ + size_, text.data(), n);
    size_ += n;
  }
  // A literal: with its size known the copy is a few stores, not a call.
  template <std::size_t N>
  void Append(const char (&text)[N]) {
    constexpr std::size_t n = N - 1;
    if (kCapacity - size_ < n) return Append(std::string_view(text, n));
    std::memcpy(line_ + size_, text, n);
    size_ += n;
  }
  void AppendHex(std::uint8_t byte) {
    if (kCapacity - size_ < 2) return;
    line_[size_++] = kUpperHex[byte].high;
    line_[size_++] = kUpperHex[byte].low;
  }
  // The digits of the bytes at the offsets into d, two a byte and no blanks
  // between, written through a local pointer: a store through a char
  // pointer could change size_, so it is updated once at the end.
  template <std::size_t N>
  void AppendHexAt(const std::uint8_t* d, const std::size_t (&offsets)[N]) {
    if (kCapacity - size_ < 2 * N) {
      for (std::size_t at : offsets) AppendHex(d[at]);
      return;
    }
    char* p = line_ + size_;
    for (std::size_t at : offsets) {
      PutHexPair(p, d[at]);
      p += 2;
    }
    size_ += 2 * N;
  }
  std::string_view Line() const { return {line_, size_}; }

  // Pads or cuts the line to 78 characters, adds CR LF and writes the 80
  // bytes into the output in one step; the next text starts a new line.
  void WriteLine() {
    // Blanks in whole 16-byte pieces: the line space has room for the overshoot.
    static_assert(kLineText + 16 <= kCapacity);
    static constexpr char kBlanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    for (std::size_t at = size_; at < kLineText; at += sizeof kBlanks) std::memcpy(line_ + at, kBlanks, sizeof kBlanks);
    // CR LF replace whatever lies past 78.
    line_[kLineText] = '\r';
    line_[kLineText + 1] = '\n';
    out_.CommitLine(kLineBytes);
    line_ = out_.LineSpace();
    size_ = 0;
  }

  // Appends " TIME:hh:mm:ss.cc", the time since the first record stamped.
  void AppendTimeStamp(const TraceRecord& rec);

  void BeginDump();
  void DumpByte(DumpStyle style, std::uint8_t byte) {
    if (style != DumpStyle::kPackedHex) return DumpByteOnLines(style, byte);
    ++position_;
    AppendHex(byte);
  }
  // Same output as DumpByte for each byte in turn, a line at a time.
  void DumpBytes(DumpStyle style, const std::uint8_t* bytes, std::size_t count);
  // Pads the last character-style line to 40 and adds its column.
  void FinishCharDump();

 private:
  static constexpr std::size_t kCapacity = LineOutput::kLineSpace;
  static constexpr int kWidePerLine = 32;
  static constexpr int kCharPerLine = 16;
  static constexpr std::size_t kColumnText = 6 + kCharPerLine + 1;  // "     <", column, ">"

  // DumpByte in the two styles that change lines.
  void DumpByteOnLines(DumpStyle style, std::uint8_t byte);
  // Ends a full dump line (with its column in the character style) and
  // starts the next one with five blanks.
  void ChangeDumpLine(DumpStyle style);
  void StartDumpLine() {
    std::memcpy(line_, "     ", 5);
    size_ = 5;
    position_ = 0;
  }
  // Places run bytes on the current line; run never passes the line's end.
  template <int kPerLine, bool kColumn>
  void PlaceRun(const std::uint8_t* bytes, int run);
  // Places whole lines of bytes while another byte follows them, so each
  // line can be finished and written at once (position 0 on entry and on
  // return; count above kPerLine). Returns the bytes placed.
  template <int kPerLine, bool kColumn>
  std::size_t PlaceFullLines(const std::uint8_t* bytes, std::size_t count);

  LineOutput& out_;
  char* line_;  // the output's line space
  std::size_t size_ = 0;
  int position_ = 0;        // bytes placed on the current dump line, from 1
  char column_[kCharPerLine];
  TimeBase time_;
};

}  // namespace pellucor
