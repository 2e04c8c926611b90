// Parsers of the argument forms of script lines. The editor's parameter
// dialogs use them too, to read an existing line back into their fields.
#pragma once

#include <cstddef>
#include <cstdint>

namespace runner {

constexpr std::size_t kQuotedMax = 255;

// Skips spaces; when the next character is a double quote, copies the text
// up to the next double quote or the end (at most 255 characters) into
// text, steps *pos past the closing quote and returns the length. Returns 0
// when there is no quoted text or it is empty (*pos then stays on the
// character that is not a quote).
std::size_t ParseQuoted(const char** pos, char text[kQuotedMax + 1]);

enum class PositionForm { kNone, kOffset, kCursor };

struct Position {
  std::int16_t value = -1;  // the presentation-space position, -1 when none
  std::int32_t count = 0;   // copystrg: the number of characters
  PositionForm form = PositionForm::kNone;
  std::int16_t row = 0, column = 0;  // the cursor form's numbers
};

// "at offset N" or "at cursor position R, C" with every space removed and
// any case; withCount: preceded by a count of at most 7 digits and "chars".
// The cursor form gives (R - 1) * columns + C. value is -1 when the text
// holds no position (indistinguishable from offset -1).
Position ParsePosition(const char* text, bool withCount, std::int16_t columns);

// A signed decimal number at the start, white space (spaces and tabs)
// before it skipped; 16-bit like the registers. False when no digit.
bool ParseNumber(const char* text, std::int16_t* value);

struct IfCondition {
  char registerName[256] = "";
  char op = '\0';
  std::int16_t number = 0;
  char label[12] = "";  // the label token's first 11 characters
};

// register, operator (one of "=<>~"), number, a skipped word, label: five
// white-space-separated items. False when fewer than the four that count
// were read, the operator is longer than one character or the register is
// neither "ret" nor "ctr" in any case.
bool ParseIfCondition(const char* arguments, IfCondition* out);

enum DisplayKind { kDisplayBad = -1, kDisplayCounters = 0, kDisplayPs = 1, kDisplayText = 2 };

// The display forms, tested on the lower-cased argument text in this order:
// a quoted text, anything containing "ps", anything containing "ctr" or "ret".
DisplayKind ParseDisplay(const char* arguments, char text[kQuotedMax + 1]);

}  // namespace runner
