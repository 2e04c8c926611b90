/*
 * Reads the argument text of script lines into numbers, quoted texts, positions, conditions and
 * display kinds. ReadSigned, ReadWord and ParseQuoted tell the caller how far they read, so that
 * the next step can start there. ParsePosition and ParseDisplay first make a lower-cased copy of
 * at most 511 characters and match on that. Failure shows in the return value or, for a position,
 * in its form.
 */
#include "argument_parsers.h"

#include <cstring>

#include "line_splitter.h"
#include "texts.h"

namespace runner {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The "word" of the if form ends at any white space, as a scanned %s does.
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional sign and decimal digits at p, wrapping at 16 bits.
// Returns the characters read, 0 when there is no digit.
std::size_t ReadSigned(const char* p, std::int16_t* value) {
  std::size_t i = 0;
  bool negative = false;
  if (p[i] == '+' || p[i] == '-') negative = p[i++] == '-';
  // A sign without a digit after it is no number either; *value then keeps what it held.
  if (!IsDigit(p[i])) return 0;
  // Unsigned 16-bit steps let long numbers wrap: 65535 comes out as -1 and 70000 as 4464.
  std::uint16_t v = 0;
  while (IsDigit(p[i])) v = static_cast<std::uint16_t>(v * 10 + (p[i++] - '0'));
  if (negative) v = static_cast<std::uint16_t>(0u - v);
  *value = static_cast<std::int16_t>(v);
  return i;
}

bool StartsWith(const char* s, const char* prefix, const char** rest) {
  std::size_t n = std::strlen(prefix);
  if (std::strncmp(s, prefix, n) != 0) return false;
  *rest = s + n;
  return true;
}

// Copies the next white-space-delimited word of at most size - 1 characters
// (the rest of a longer word is skipped). Returns false when there is none.
bool ReadWord(const char** pos, char* out, std::size_t size) {
  const char* p = *pos;
  while (IsWhite(*p)) ++p;
  if (*p == '\0') return false;
  std::size_t n = 0;
  while (*p && !IsWhite(*p)) {
    // One place stays free for the terminating null; with a null out the word is only skipped.
    if (out && n + 1 < size) out[n++] = *p;
    ++p;
  }
  if (out) out[n] = '\0';
  *pos = p;
  return true;
}

}  // namespace

std::size_t ParseQuoted(const char** pos, char text[kQuotedMax + 1]) {
  const char* p = *pos;
  text[0] = '\0';
  if (*p == '\0') return 0;
  while (*p == ' ') ++p;
  if (*p != '"') {
    *pos = p;
    return 0;
  }
  ++p;
  std::size_t n = 0;
  while (*p && *p != '"' && n < kQuotedMax) text[n++] = *p++;
  // A missing closing quote is accepted. When 255 characters were copied, *pos stops at the next
  // one unless that is the quote.
  if (*p == '"') ++p;
  text[n] = '\0';
  *pos = p;
  return n;
}

Position ParsePosition(const char* text, bool withCount, std::int16_t columns) {
  Position out;
  if (*text == '\0') return out;
  char work[512];
  std::size_t n = 0;
  // Only spaces are dropped, so a tab between the words keeps the form from matching.
  for (const char* p = text; *p && n + 1 < sizeof work; ++p)
    if (*p != ' ') work[n++] = LowerAscii(*p);
  work[n] = '\0';

  const char* rest = work;
  if (withCount) {
    // The count's field holds 7 digits; a longer count is not a count (and
    // is never multiplied up, which would overflow).
    std::size_t digits = 0;
    while (IsDigit(rest[digits])) ++digits;
    if (digits == 0 || digits > 7) return out;
    std::int32_t count = 0;
    for (std::size_t i = 0; i < digits; ++i) count = count * 10 + (rest[i] - '0');
    if (!StartsWith(rest + digits, "chars", &rest)) return out;
    // The count is stored before the position is read, so it can be set while form is still kNone.
    out.count = count;
  }

  const char* p;
  std::int16_t a = 0, b = 0;
  if (StartsWith(rest, "atcursorposition", &p)) {
    std::size_t used = ReadSigned(p, &a);
    if (used && p[used] == ',' && ReadSigned(p + used + 1, &b)) {
      out.form = PositionForm::kCursor;
      out.row = a;
      out.column = b;
      // Row 2, column 3 with 80 columns gives (2 - 1) * 80 + 3 = 83. Neither number is checked
      // against the screen's size.
      out.value = static_cast<std::int16_t>((a - 1) * columns + b);
    }
  } else if (StartsWith(rest, "atoffset", &p)) {
    if (ReadSigned(p, &a)) {
      out.form = PositionForm::kOffset;
      out.value = a;
    }
  }
  return out;
}

bool ParseNumber(const char* text, std::int16_t* value) {
  while (IsBlank(*text)) ++text;
  return ReadSigned(text, value) > 0;
}

bool ParseIfCondition(const char* arguments, IfCondition* out) {
  *out = IfCondition{};
  const char* p = arguments;
  if (!ReadWord(&p, out->registerName, sizeof out->registerName)) return false;

  static const char* const ops = BuiltInText(IDS_IF_OPERATORS);
  while (IsWhite(*p)) ++p;
  // strchr also finds the terminating null of ops, so the test of p[opLength] itself is what stops
  // this run at the end of the text.
  std::size_t opLength = 0;
  while (p[opLength] && std::strchr(ops, p[opLength])) ++opLength;
  if (opLength == 0) return false;
  out->op = *p;
  p += opLength;

  while (IsWhite(*p)) ++p;
  std::size_t used = ReadSigned(p, &out->number);
  if (used == 0) return false;
  p += used;

  if (!ReadWord(&p, nullptr, 0)) return false;  // "goto", or any word
  if (!ReadWord(&p, out->label, sizeof out->label)) return false;

  // As these checks come last, a condition refused for its operator or register still leaves op,
  // number and label filled in.
  if (opLength > 1) return false;
  char reg[4] = "";
  std::size_t len = std::strlen(out->registerName);
  if (len != 3) return false;
  for (std::size_t i = 0; i < 3; ++i) reg[i] = LowerAscii(out->registerName[i]);
  static const char* const ret = BuiltInText(IDS_DISPLAY_RET);
  static const char* const ctr = BuiltInText(IDS_DISPLAY_CTR);
  return std::strcmp(reg, ret) == 0 || std::strcmp(reg, ctr) == 0;
}

DisplayKind ParseDisplay(const char* arguments, char text[kQuotedMax + 1]) {
  text[0] = '\0';
  const char* p = arguments;
  while (*p == ' ') ++p;
  char lower[512];
  std::size_t n = 0;
  while (p[n] && n + 1 < sizeof lower) {
    lower[n] = LowerAscii(p[n]);
    ++n;
  }
  lower[n] = '\0';
  // The quoted text is taken from the lower-cased copy, so "Hello" comes back as hello.
  if (lower[0] == '"') {
    const char* q = lower;
    ParseQuoted(&q, text);
    return kDisplayText;
  }
  if (std::strstr(lower, BuiltInText(IDS_DISPLAY_PS))) return kDisplayPs;
  if (std::strstr(lower, BuiltInText(IDS_DISPLAY_CTR)) || std::strstr(lower, BuiltInText(IDS_DISPLAY_RET)))
    return kDisplayCounters;
  return kDisplayBad;
}

}  // namespace runner
