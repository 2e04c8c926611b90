#include "dump_lines.h"

#include <array>
#include <cstring>

#include "ebcdic_display.h"
#include "hex_digits.h"
#include "render_context.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define PELLUCOR_SSSE3_LINES 1
#endif

namespace pellucor {
namespace {

// A whole dump line around its digits and characters: the five blanks that
// start it, the blanks between the groups, the column's frame, the padding
// to 78 and CR LF. A line is this with the digits and characters put in.
template <int kPerLine, bool kColumn>
constexpr std::array<char, kLineBytes> MakeLineFrame() {
  std::array<char, kLineBytes> frame{};
  for (std::size_t i = 0; i < kLineText; ++i) frame[i] = ' ';
  if (kColumn) {
    frame[kCharHexWidth + 5] = '<';
    frame[kCharHexWidth + 6 + kPerLine] = '>';
  }
  frame[kLineText] = '\r';
  frame[kLineText + 1] = '\n';
  return frame;
}

constexpr std::array<char, kLineBytes> kWideFrame = MakeLineFrame<32, false>();
constexpr std::array<char, kLineBytes> kCharFrame = MakeLineFrame<16, true>();
constexpr std::size_t kColumnAt = kCharHexWidth + 6;

#if PELLUCOR_SSSE3_LINES
// The digits of 16 bytes by a table lookup of each nibble, as four groups
// of eight at out, out + 9, out + 18 and out + 27; the blanks between them
// are the frame's.
__attribute__((target("ssse3"))) inline void PutDigitGroupsSsse3(char* out, __m128i v) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i digits = _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  const __m128i highDigits = _mm_shuffle_epi8(digits, _mm_and_si128(_mm_srli_epi16(v, 4), nibble));
  const __m128i lowDigits = _mm_shuffle_epi8(digits, _mm_and_si128(v, nibble));
  const __m128i bytes0to7 = _mm_unpacklo_epi8(highDigits, lowDigits);
  const __m128i bytes8to15 = _mm_unpackhi_epi8(highDigits, lowDigits);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes0to7);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 9), _mm_unpackhi_epi64(bytes0to7, bytes0to7));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 18), bytes8to15);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 27), _mm_unpackhi_epi64(bytes8to15, bytes8to15));
}

__attribute__((target("ssse3"))) void PutWideLinesSsse3(char* out, const std::uint8_t* bytes, std::size_t lines) {
  for (std::size_t n = 0; n < lines; ++n, out += kLineBytes, bytes += 32) {
    std::memcpy(out, kWideFrame.data(), kLineBytes);
    PutDigitGroupsSsse3(out + 5, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
    PutDigitGroupsSsse3(out + 5 + 36, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16)));
  }
}

// The digits as in the wide lines, and the characters as the
// display table has them: letters and digits lie in rows by the high digit,
// each row a run of low digits from its first, shown as the row's character
// for low digit 0 plus the low digit; then the blank and three punctuation
// marks (0x4B shows '.' anyway).
__attribute__((target("ssse3"))) void PutCharLinesSsse3(char* out, const std::uint8_t* bytes, std::size_t lines) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  // By high digit:                     0   1   2   3   4   5   6   7        8        9        A   B        C        D        E    F
  const __m128i atZero = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 'a' - 1, 'j' - 1, 's' - 2, 0, 'A' - 1, 'J' - 1, 'S' - 2, '0');
  const __m128i first = _mm_setr_epi8(16, 16, 16, 16, 16, 16, 16, 16, 1, 1, 2, 16, 1, 1, 2, 0);
  const __m128i ten = _mm_set1_epi8(10);
  const __m128i dot = _mm_set1_epi8('.');
  auto mark = [](__m128i shown, __m128i v, char code, char c) {
    const __m128i at = _mm_cmpeq_epi8(v, _mm_set1_epi8(code));
    return _mm_or_si128(_mm_andnot_si128(at, shown), _mm_and_si128(at, _mm_set1_epi8(c)));
  };
  for (std::size_t n = 0; n < lines; ++n, out += kLineBytes, bytes += 16) {
    std::memcpy(out, kCharFrame.data(), kLineBytes);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    PutDigitGroupsSsse3(out + 5, v);
    const __m128i low = _mm_and_si128(v, nibble);
    const __m128i high = _mm_and_si128(_mm_srli_epi16(v, 4), nibble);
    const __m128i inRun = _mm_andnot_si128(_mm_cmpgt_epi8(_mm_shuffle_epi8(first, high), low), _mm_cmplt_epi8(low, ten));
    __m128i shown = _mm_or_si128(_mm_and_si128(inRun, _mm_add_epi8(_mm_shuffle_epi8(atZero, high), low)),
                                 _mm_andnot_si128(inRun, dot));
    shown = mark(shown, v, 0x40, ' ');
    shown = mark(shown, v, 0x5B, '$');
    shown = mark(shown, v, 0x7B, '#');
    shown = mark(shown, v, 0x7C, '@');
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + kColumnAt), shown);
  }
}

bool CpuHasSsse3() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}
#endif

}  // namespace

void PutWideLinesPortable(char* out, const std::uint8_t* bytes, std::size_t lines) {
  for (std::size_t n = 0; n < lines; ++n, out += kLineBytes, bytes += 32) {
    std::memcpy(out, kWideFrame.data(), kLineBytes);
    PutHexGroups(out + 5, bytes);
    PutHexGroups(out + 5 + 36, bytes + 16);
  }
}

void PutCharLinesPortable(char* out, const std::uint8_t* bytes, std::size_t lines) {
  for (std::size_t n = 0; n < lines; ++n, out += kLineBytes, bytes += 16) {
    std::memcpy(out, kCharFrame.data(), kLineBytes);
    PutHexGroups(out + 5, bytes);
    PutEbcdicPairs(out + kColumnAt, bytes, 16);
  }
}

bool HasFastLines() {
#if PELLUCOR_SSSE3_LINES
  static const bool has = CpuHasSsse3();
  return has;
#else
  return false;
#endif
}

void PutCharLines(char* out, const std::uint8_t* bytes, std::size_t lines) {
#if PELLUCOR_SSSE3_LINES
  if (HasFastLines()) return PutCharLinesSsse3(out, bytes, lines);
#endif
  PutCharLinesPortable(out, bytes, lines);
}

void PutWideLines(char* out, const std::uint8_t* bytes, std::size_t lines) {
#if PELLUCOR_SSSE3_LINES
  if (HasFastLines()) return PutWideLinesSsse3(out, bytes, lines);
#endif
  PutWideLinesPortable(out, bytes, lines);
}

}  // namespace pellucor
