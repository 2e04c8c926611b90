// Clipboard text of script lines, both ways.
#include <gtest/gtest.h>

#include "clipboard_text.h"

namespace editor {
namespace {

using Lines = std::vector<std::string>;

// Every line gets its own CR LF, the last and the empty ones included, so an empty line in the
// text differs from no line at all.
TEST(ClipboardText, LinesAreJoinedEachWithCrLf) {
  EXPECT_EQ(JoinClipboardLines({"connect \"A\"", "", "end"}), "connect \"A\"\r\n\r\nend\r\n");
  EXPECT_EQ(JoinClipboardLines({}), "");
}

struct SplitCase {
  const char* name;
  // A std::string, so that a case can hold a NUL; that case gives its length of 8, as the literal
  // alone would stop at the NUL.
  std::string text;
  Lines lines;
};

TEST(ClipboardText, TextIsSplitAtCrLf) {
  const SplitCase cases[] = {
      {"final CR LF gives no extra line", "a\r\nb\r\n", {"a", "b"}},
      {"text without a final CR LF keeps its last line", "a\r\nb", {"a", "b"}},
      {"LF-only text is one line holding the LFs", "a\nb\nc\n", {"a\nb\nc\n"}},
      {"empty line between two pairs", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"CR as the last character", "a\r", {"a"}},
      {"CR-only line ends keep every character", "ab\rcd\r", {"ab", "cd"}},
      {"a NUL ends the text", std::string("a\r\nb\0c\r\n", 8), {"a", "b"}},
      {"empty text", "", {}},
      {"a lone CR LF is one empty line", "\r\n", {""}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitClipboardText(c.text), c.lines) << c.name;
}

// The round trip holds for lines without CR or NUL: a CR inside a line would split it, and a NUL
// would end the text.
TEST(ClipboardText, JoinedLinesSplitBackUnchanged) {
  Lines lines = {"top:", "sendkey \"@E\"", "", "goto top"};
  EXPECT_EQ(SplitClipboardText(JoinClipboardLines(lines)), lines);
}

}  // namespace
}  // namespace editor
