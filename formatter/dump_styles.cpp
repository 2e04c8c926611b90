// The three dump styles. DumpByte is the reference, one byte at a time;
// DumpBytes produces the same text a run of bytes at a time, since the bulk
// of every formatted file comes through it.
#include "ebcdic_display.h"
#include "render_context.h"

namespace pellucor {

void RenderContext::BeginDump() {
  position_ = 0;
  std::memset(column_, ' ', sizeof column_);
}

void RenderContext::ChangeDumpLine(DumpStyle style) {
  if (style == DumpStyle::kChar) {
    if (kCapacity - size_ >= kColumnText) {
      char* p = line_ + size_;
      std::memcpy(p, "     <", 6);
      std::memcpy(p + 6, column_, sizeof column_);
      p[kColumnText - 1] = '>';
      size_ += kColumnText;
    }
    std::memset(column_, ' ', sizeof column_);
  }
  WriteLine();
  size_ = 5;  // the new line's five blanks: behind WriteLine all is blank
  position_ = 0;
}

void RenderContext::DumpByte(DumpStyle style, std::uint8_t byte) {
  ++position_;
  switch (style) {
    case DumpStyle::kWideHex:
      if (position_ > kWidePerLine) {
        ChangeDumpLine(style);
        position_ = 1;
      }
      AppendHex(byte);
      if (position_ % 4 == 0 && position_ < kWidePerLine) Append(" ");
      break;
    case DumpStyle::kChar:
      if (position_ > kCharPerLine) {
        ChangeDumpLine(style);
        position_ = 1;
      }
      column_[position_ - 1] = EbcdicDisplay(byte);
      AppendHex(byte);
      if (position_ % 4 == 0 && position_ < kCharPerLine) Append(" ");
      break;
    case DumpStyle::kPackedHex:
      AppendHex(byte);
      break;
  }
}

template <int kPerLine, bool kColumn>
void RenderContext::PlaceRun(const std::uint8_t* bytes, int run) {
  // Locals, not members: stores through the char pointer could alias them.
  int pos = position_;
  char* p = line_ + size_;
  int i = 0;
  // Whole groups of four bytes, then the bytes of a group cut short.
  if ((pos & 3) == 0) {
    for (; i + 4 <= run; i += 4) {
      PutHexQuad(p, bytes + i);
      p += 8;
      pos += 4;
      if (pos < kPerLine) *p++ = ' ';
    }
  }
  for (; i < run; ++i) {
    PutHexPair(p, bytes[i]);
    p += 2;
    ++pos;
    if ((pos & 3) == 0 && pos < kPerLine) *p++ = ' ';
  }
  if constexpr (kColumn) {
    char* column = column_ + position_;
    for (int k = 0; k < run; ++k) column[k] = EbcdicDisplay(bytes[k]);
  }
  size_ = static_cast<std::size_t>(p - line_);
  position_ = pos;
}

template <int kPerLine, bool kColumn>
void RenderContext::PlaceFullLine(const std::uint8_t* bytes) {
  char* p = line_ + size_;
  for (int i = 0; i < kPerLine; i += 4) {
    PutHexQuad(p, bytes + i);
    p += 8;
    if (i + 4 < kPerLine) *p++ = ' ';
  }
  if constexpr (kColumn) {
    // The column goes straight to its place; nothing is left for the next line.
    std::memcpy(p, "     <", 6);
    p += 6;
    for (int i = 0; i < kPerLine; ++i) p[i] = EbcdicDisplay(bytes[i]);
    p[kPerLine] = '>';
    p += kPerLine + 1;
  }
  size_ = static_cast<std::size_t>(p - line_);
  WriteLine();
  size_ = 5;  // the next line's five blanks
  position_ = 0;
}

void RenderContext::DumpBytes(DumpStyle style, const std::uint8_t* bytes, std::size_t count) {
  if (style == DumpStyle::kPackedHex) {
    for (std::size_t i = 0; i < count; ++i) DumpByte(style, bytes[i]);
    return;
  }
  const int perLine = style == DumpStyle::kWideHex ? kWidePerLine : kCharPerLine;
  // Room for a whole line of digits and blanks behind the current text.
  constexpr std::size_t kRoom = kWidePerLine * 2 + kWidePerLine / 4;
  while (count) {
    if (position_ < 0 || position_ > perLine || kCapacity - size_ < kRoom) {
      // A state no decoder leaves: the reference copes with it.
      DumpByte(style, *bytes++);
      --count;
      continue;
    }
    if (position_ == perLine) ChangeDumpLine(style);
    if (position_ == 0 && count > static_cast<std::size_t>(perLine)) {
      // A whole line with a byte after it: the line is finished at once.
      if (style == DumpStyle::kWideHex)
        PlaceFullLine<kWidePerLine, false>(bytes);
      else
        PlaceFullLine<kCharPerLine, true>(bytes);
      bytes += perLine;
      count -= static_cast<std::size_t>(perLine);
      continue;
    }
    const std::size_t room = static_cast<std::size_t>(perLine - position_);
    const int run = static_cast<int>(count < room ? count : room);
    if (style == DumpStyle::kWideHex)
      PlaceRun<kWidePerLine, false>(bytes, run);
    else
      PlaceRun<kCharPerLine, true>(bytes, run);
    bytes += run;
    count -= static_cast<std::size_t>(run);
  }
}

void RenderContext::FinishCharDump() {
  // Behind the text the line is blank already.
  if (size_ < kCharHexWidth) size_ = kCharHexWidth;
  Append("     <");
  Append({column_, sizeof column_});
  Append(">");
}

}  // namespace pellucor
