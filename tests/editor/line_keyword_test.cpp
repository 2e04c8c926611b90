// The keyword and argument text of a line that is opened again.
#include <gtest/gtest.h>

#include "line_keyword.h"

namespace editor {
namespace {

struct KeywordCase {
  const char* text;
  const char* keyword;
  const char* arguments;
};

TEST(LineKeyword, KeywordAndArgumentsOfALine) {
  const KeywordCase cases[] = {
      {"L5:", "label", "L5:"},                         // a label line: the whole line
      {"# note", "comment", " note"},                  // after the "#"
      {"#", "comment", ""},
      {"set 80", "set", " 80"},                        // looked up as a prefix later
      {"search \"x\" at offset 5", "search", " \"x\" at offset 5"},
      {"top: goto top", "goto", " top"},               // label prefixes are skipped
      {"a:b:display ctr", "display", " ctr"},
      {"setcols:", "label", "setcols:"},
      {"WAIT FOR x", "wait", " FOR x"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst", "uvwxyz"},
  };
  for (const KeywordCase& c : cases) {
    LineKeyword k = KeywordOfLine(c.text);
    EXPECT_EQ(k.keyword, c.keyword) << c.text;
    EXPECT_EQ(k.arguments, c.arguments) << c.text;
  }
}

}  // namespace
}  // namespace editor
