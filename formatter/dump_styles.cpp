// The three dump styles. DumpByte is the reference, one byte at a time;
// DumpBytes produces the same text a run of bytes at a time, since the bulk
// of every formatted file comes through it.
#include "dump_lines.h"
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
  StartDumpLine();
}

void RenderContext::DumpByteOnLines(DumpStyle style, std::uint8_t byte) {
  ++position_;
  if (style == DumpStyle::kWideHex) {
    if (position_ > kWidePerLine) {
      ChangeDumpLine(style);
      position_ = 1;
    }
    AppendHex(byte);
    if (position_ % 4 == 0 && position_ < kWidePerLine) Append(" ");
  } else {
    if (position_ > kCharPerLine) {
      ChangeDumpLine(style);
      position_ = 1;
    }
    column_[position_ - 1] = EbcdicDisplay(byte);
    AppendHex(byte);
    if (position_ % 4 == 0 && position_ < kCharPerLine) Append(" ");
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

namespace {

// Whole lines of either style through the same call.
template <int kPerLine>
void PutLines(char* out, const std::uint8_t* bytes, std::size_t lines) {
  if constexpr (kPerLine == 16)
    PutCharLines(out, bytes, lines);
  else
    PutWideLines(out, bytes, lines);
}

}  // namespace

template <int kPerLine, bool kColumn>
std::size_t RenderContext::PlaceFullLines(const std::uint8_t* bytes, std::size_t count) {
  static_assert(kColumn == (kPerLine == kCharPerLine));
  const std::size_t wanted = (count - 1) / kPerLine;  // every full line but one that ends the dump
  if (size_ != 5) {
    // The first line of a dump after a start of another width: the line as it stands.
    constexpr std::size_t kPlaced = (kColumn ? kCharHexWidth + kColumnText : kLineText - 2) - 5;
    char whole[kLineBytes];
    PutLines<kPerLine>(whole, bytes, 1);
    std::memcpy(line_ + size_, whole + 5, kPlaced);
    size_ += kPlaced;
    WriteLine();
    StartDumpLine();
    return kPerLine;
  }
  // Straight into the output's block, as many lines as it has room for; the
  // current line keeps the five characters it was started with.
  std::size_t lines = out_.Room() / kLineBytes;
  if (lines > wanted) lines = wanted;
  char start[5];
  std::memcpy(start, line_, sizeof start);
  PutLines<kPerLine>(line_, bytes, lines);
  std::memcpy(line_, start, sizeof start);
  out_.CommitLine(lines * kLineBytes);
  line_ = out_.LineSpace();
  StartDumpLine();
  return lines * kPerLine;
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
      // Whole lines with a byte after them: each line is finished at once.
      const std::size_t placed = style == DumpStyle::kWideHex ? PlaceFullLines<kWidePerLine, false>(bytes, count)
                                                              : PlaceFullLines<kCharPerLine, true>(bytes, count);
      bytes += placed;
      count -= placed;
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
  if (size_ < kCharHexWidth) {
    std::memset(line_ + size_, ' ', kCharHexWidth - size_);
    size_ = kCharHexWidth;
  }
  Append("     <");
  Append({column_, sizeof column_});
  Append(">");
}

}  // namespace pellucor
