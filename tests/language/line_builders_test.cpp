#include <gtest/gtest.h>

#include <string>

#include "argument_parsers.h"
#include "command_table.h"
#include "line_builders.h"
#include "line_splitter.h"
#include "string_ids.h"

namespace {

using namespace runner;

// Each built form, to the letter, and the command the reader finds in it.
TEST(LineBuilders, SpellEachFormAsTheReaderFindsIt) {
  struct {
    std::string line;
    const char* text;
    const char* keyword;  // null: no command (a label or a comment)
  } cases[] = {
      {SendKeyLine("abc@E"), "sendkey \"abc@E\"", "sendkey"},
      {WaitLine(), "wait", "wait"},
      {QuotedLine(IDS_KW_CONNECT, "A"), "connect \"A\"", "connect"},
      {GotoLine("L1"), "goto L1", "goto"},
      {IfLine(true, '<', -32768, "END"), "if ctr < -32768 goto END", "if"},
      {IfLine(false, '=', 0, "L7"), "if ret = 0 goto L7", "if"},
      {SetCtrLine(5), "setctr 5", "setctr"},
      {SetColsLine(132), "setcols 132", "setcols"},
      {DisplayLine(kDisplayCounters, ""), "display ctr ret", "display"},
      {DisplayLine(kDisplayPs, "ignored"), "display ps", "display"},
      {DisplayLine(kDisplayText, "hi"), "display \"hi\"", "display"},
      {SearchAtOffsetLine("X", 80), "search \"X\" at offset 80", "search"},
      {SearchAtCursorLine("X", 2, 10), "search \"X\" at cursor position 2, 10", "search"},
      {CopyStringAtOffsetLine(4, 0), "copystrg 4 chars at offset 0", "copystrg"},
      {CopyStringAtCursorLine(4, 1, 2), "copystrg 4 chars at cursor position 1,2", "copystrg"},
      {LabelLine("TOP"), "TOP:", nullptr},
      {CommentLine("note"), "# note", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.line, c.text);
    SplitLine split = SplitScriptLine(c.line.c_str());
    ASSERT_EQ(split.hasCommand, c.keyword != nullptr) << c.text;
    if (!c.keyword) continue;
    const CommandRow* row = FindCommand(split.token);
    ASSERT_NE(row, nullptr) << c.text;
    EXPECT_EQ(KeywordOf(*row), c.keyword);
  }
}

// The argument parsers take back what the builders put in.
TEST(LineBuilders, ArgumentsReadBackAsBuilt) {
  IfCondition c;
  ASSERT_TRUE(ParseIfCondition(SplitScriptLine(IfLine(true, '~', -12, "LOOP").c_str()).arguments, &c));
  EXPECT_STREQ(c.registerName, "ctr");
  EXPECT_EQ(c.op, '~');
  EXPECT_EQ(c.number, -12);
  EXPECT_STREQ(c.label, "LOOP");

  std::string search = SearchAtCursorLine("X", 3, 7);
  const char* pos = SplitScriptLine(search.c_str()).arguments;
  char text[kQuotedMax + 1];
  ASSERT_EQ(ParseQuoted(&pos, text), 1u);
  Position at = ParsePosition(pos, false, 80);
  EXPECT_EQ(at.form, PositionForm::kCursor);
  EXPECT_EQ(at.value, (3 - 1) * 80 + 7);

  Position copy = ParsePosition(SplitScriptLine(CopyStringAtOffsetLine(9, 100).c_str()).arguments, true, 80);
  EXPECT_EQ(copy.form, PositionForm::kOffset);
  EXPECT_EQ(copy.count, 9);
  EXPECT_EQ(copy.value, 100);

  for (DisplayKind kind : {kDisplayCounters, kDisplayPs, kDisplayText})
    EXPECT_EQ(ParseDisplay(SplitScriptLine(DisplayLine(kind, "t").c_str()).arguments, text), kind);
}

}  // namespace
