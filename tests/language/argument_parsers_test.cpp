/*
 * Checks the parsers that turn the text behind a script keyword into quoted strings, positions,
 * numbers, conditions and display forms. Tables set accepted texts beside refused ones, because
 * the parsers report a refusal in different ways: a zero length, a value of -1, false or a kind of
 * its own. Results go into a returned struct or into storage the caller supplies, and ParseQuoted
 * also moves the caller's text pointer so that parsing can go on behind the string.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "argument_parsers.h"

namespace {

using runner::PositionForm;

// The return value is the length of the string, so 0 stands both for an empty pair of quotes and
// for no quote at all; the position tells them apart. Leading spaces are consumed even when no
// quote follows. A missing closing quote lets the string run to the end of the text, and a doubled
// quote is no escape: "a""b" yields a and leaves "b" for the next call.
TEST(ParseQuoted, Forms) {
  struct {
    const char* text;
    const char* quoted;
    const char* after;  // where the position is left
  } cases[] = {
      {"  \"A\" tail", "A", " tail"},
      {"\"unterminated", "unterminated", ""},
      {"\"\"", "", ""},           // empty: 0, position after the quotes
      {"  noquote", "", "noquote"},
      {"", "", ""},
      {"\"a\"\"b\"", "a", "\"b\""},
  };
  for (const auto& c : cases) {
    const char* pos = c.text;
    // One byte more than the longest string, for the terminating NUL.
    char text[runner::kQuotedMax + 1];
    EXPECT_EQ(runner::ParseQuoted(&pos, text), std::string(c.quoted).size()) << c.text;
    EXPECT_STREQ(text, c.quoted) << c.text;
    EXPECT_STREQ(pos, c.after) << c.text;
  }
}

// The 300 characters between the quotes are cut to the limit and the parse still succeeds with the
// shortened length.
TEST(ParseQuoted, KeepsAtMost255Characters) {
  std::string line = "\"" + std::string(300, 'q') + "\"";
  const char* pos = line.c_str();
  char text[runner::kQuotedMax + 1];
  EXPECT_EQ(runner::ParseQuoted(&pos, text), 255u);
}

// The columns field is the screen width used for cursor positions, 0 standing for no width set
// yet. A value of -1 means that no position was found.
struct PositionCase {
  const char* text;
  bool withCount;
  int columns;
  int value;
  int count;
};

// GoogleTest finds this overload by argument lookup and shows the text in place of the raw bytes
// of the struct.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParsePositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(ParsePositionTest, Works) {
  const PositionCase& c = GetParam();
  // A cursor position becomes (row - 1) * columns + column: "3, 7" gives 2 * 80 + 7 = 167 at 80
  // columns and 2 * 132 + 7 = 271 at 132. With a width of 0 the row drops out and 7 is left.
  runner::Position p = runner::ParsePosition(c.text, c.withCount, static_cast<std::int16_t>(c.columns));
  EXPECT_EQ(p.value, c.value) << c.text;
  // The count has a meaning only when one was asked for and the parse succeeded, so it is not
  // compared in the other rows.
  if (c.withCount && c.value != -1) {
    EXPECT_EQ(p.count, c.count) << c.text;
  }
}

// An offset of -1 cannot be told from a failed parse, whereas -5 comes through as it is. Spaces
// may even split a number, so "1 0" is a count of 10. Counts of seven digits pass and eight are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParsePositionTest,
    testing::Values(PositionCase{" at offset 100", false, 0, 100, 0},
                    PositionCase{" AT OFF SET -1", false, 0, -1, 0},  // -1 looks like none
                    PositionCase{" at offset -5", false, 0, -5, 0},
                    PositionCase{" at cursor position 3, 7", false, 0, 7, 0},  // before setcols
                    PositionCase{" at cursor position 3, 7", false, 80, 167, 0},
                    PositionCase{" at cursor position 3, 7", false, 132, 271, 0},
                    PositionCase{" at cursor position 3 7", false, 80, -1, 0},  // no comma
                    PositionCase{" at offset", false, 0, -1, 0},
                    PositionCase{" somewhere", false, 0, -1, 0},
                    PositionCase{"", false, 0, -1, 0},
                    // copystrg: spaces and case do not matter anywhere
                    PositionCase{" 10 chars at offset 1", true, 0, 1, 10},
                    PositionCase{" 1 0 C h A r S  aT CuRsOr PoSiTiOn 2,1", true, 0, 1, 10},
                    PositionCase{" 10 chars at cursor position 2,1", true, 80, 81, 10},
                    PositionCase{" 10 at offset 1", true, 0, -1, 0},            // no "chars"
                    PositionCase{" chars at offset 1", true, 0, -1, 0},          // no count
                    PositionCase{" 1234567 chars at offset 1", true, 0, 1, 1234567},
                    PositionCase{" 12345678 chars at offset 1", true, 0, -1, 0},  // 8 digits
                    PositionCase{" 99999999999 chars at offset 1", true, 0, -1, 0},  // past 32 bits
                    PositionCase{" 10 chars at offset -1", true, 0, -1, 0}));

TEST(ParseNumber, SignedAfterWhiteSpace) {
  std::int16_t v = 0;
  EXPECT_TRUE(runner::ParseNumber(" \t -12 rest", &v));
  EXPECT_EQ(v, -12);
  EXPECT_TRUE(runner::ParseNumber("+7", &v));
  EXPECT_EQ(v, 7);
  // A failed parse must leave the caller's variable alone, so the three refusals below have to
  // keep this 42.
  v = 42;
  EXPECT_FALSE(runner::ParseNumber("", &v));
  EXPECT_FALSE(runner::ParseNumber(" x1", &v));
  EXPECT_FALSE(runner::ParseNumber(" -", &v));
  EXPECT_EQ(v, 42);
}

// White space must part the register from the operator, but the number may touch the operator. The
// word between number and label is skipped unread, so "whatever" serves as well as "goto".
TEST(ParseIfCondition, Forms) {
  struct {
    const char* text;
    bool ok;
    char op;
    int number;
    const char* label;
  } cases[] = {
      {" ret = 0 goto LOOP", true, '=', 0, "LOOP"},
      {" CTR\t<\t5 goto l", true, '<', 5, "l"},
      {" ctr ~ -3 whatever label", true, '~', -3, "label"},
      {" ret > 2 goto abcdefghijklmnop", true, '>', 2, "abcdefghijk"},  // 11 characters used
      {" ret = 0 goto", false, 0, 0, ""},                                // no label
      {" ret=0 goto L", false, 0, 0, ""},                                // glued operator
      {" ret =0 goto L", true, '=', 0, "L"},                             // number may touch it
      {" ret <= 0 goto L", false, 0, 0, ""},                             // two-character operator
      {" xyz = 0 goto L", false, 0, 0, ""},                              // not a register
      {" rett = 0 goto L", false, 0, 0, ""},
      {" ret ! 0 goto L", false, 0, 0, ""},
      {" ret = x goto L", false, 0, 0, ""},
      {"", false, 0, 0, ""},
  };
  for (const auto& c : cases) {
    runner::IfCondition cond;
    EXPECT_EQ(runner::ParseIfCondition(c.text, &cond), c.ok) << c.text;
    // After a refusal the fields of the condition are not looked at.
    if (!c.ok) continue;
    EXPECT_EQ(cond.op, c.op) << c.text;
    EXPECT_EQ(cond.number, c.number) << c.text;
    EXPECT_STREQ(cond.label, c.label) << c.text;
  }
}

// A quoted string counts as text only at the start of the arguments, and it comes back in lower
// case. Otherwise the words are searched for, ps before ctr and ret, which is why the last row is
// a ps display in spite of its quotes.
TEST(ParseDisplay, FormsAndOrder) {
  struct {
    const char* text;
    runner::DisplayKind kind;
    const char* shown;
  } cases[] = {
      {" \"Hello World\"", runner::kDisplayText, "hello world"},
      {" \"\"", runner::kDisplayText, ""},
      {" ps", runner::kDisplayPs, ""},
      {" PS and CTR", runner::kDisplayPs, ""},  // ps is tested first
      {" ctr ret", runner::kDisplayCounters, ""},
      {" RET", runner::kDisplayCounters, ""},
      {" nothing", runner::kDisplayBad, ""},
      {"", runner::kDisplayBad, ""},
      {" text \"ps\"", runner::kDisplayPs, ""},  // not at the start: no text form
  };
  for (const auto& c : cases) {
    char text[runner::kQuotedMax + 1];
    EXPECT_EQ(runner::ParseDisplay(c.text, text), c.kind) << c.text;
    // The buffer starts uninitialised, so the parser has to terminate it for the forms without
    // text as well.
    EXPECT_STREQ(text, c.shown) << c.text;
  }
}

}  // namespace
