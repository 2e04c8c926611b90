// The command line and the history above it.
#include <gtest/gtest.h>

#include "drovik_driver.h"
#include "resources/drovik/resource.h"

namespace drovik_test {
namespace {

// Every test starts a drovik.exe of its own, so counters and history begin anew; the destructor of
// d closes it.
class DrovikCommandLine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.Start()); }
  Drovik d;
};

TEST_F(DrovikCommandLine, TypedLineRunsAndLeavesOneSpace) {
  d.Enter("setctr 5");
  ASSERT_TRUE(d.WaitLastRow("setctr 5"));
  EXPECT_EQ(d.RowAt(7).label, kPrompt);
  // The space left behind becomes part of the next line typed, which is why rows are compared
  // trimmed or searched with find.
  EXPECT_EQ(gui::TextOf(d.CommandLine()), " ");
  EXPECT_EQ(d.PanelText(1), "  ctr = 5");
  // The next line is typed after the space; leading spaces do not matter.
  d.Enter("++ctr");
  ASSERT_TRUE(gui::WaitUntil([&] { return d.PanelText(1) == "  ctr = 6"; }));
}

TEST_F(DrovikCommandLine, EmptyEnterAddsAnEmptyRow) {
  d.Enter("setctr 1");
  ASSERT_TRUE(d.WaitLastRow("setctr 1"));
  // Sent, not posted: the command has been handled when the call returns, so the field can be
  // checked at once.
  SendMessageA(d.Main(), WM_COMMAND, IDM_CLEAR_COMMAND_LINE, 0);  // Clear Command Line
  ASSERT_EQ(gui::TextOf(d.CommandLine()), "");
  d.Enter("");
  // The empty line cannot be awaited by its text, so the wait is for the earlier line to move up
  // from row 7 to row 6.
  ASSERT_TRUE(gui::WaitUntil([&] { return d.RowAt(6).text == "setctr 1"; }));
  EXPECT_EQ(d.RowAt(7), (Row{kPrompt, ""}));
  EXPECT_EQ(d.PanelText(1), "  ctr = 1");
}

// The typed line keeps its case in row 6, while its output follows in lower case in row 7, under
// the blank label.
TEST_F(DrovikCommandLine, DisplayOfATextAddsTwoRows) {
  d.Enter("display \"Hello World\"");
  ASSERT_TRUE(d.WaitLastRow("hello world"));
  EXPECT_EQ(d.RowAt(6), (Row{kPrompt, "display \"Hello World\""}));
  EXPECT_EQ(d.RowAt(7).label, kBlankLabel);
  EXPECT_EQ(d.PanelText(2), "  ret = 2");
}

TEST_F(DrovikCommandLine, NinthLinePushesTheFirstOutAndClearScreenEmpties) {
  for (int i = 1; i <= 9; ++i) {
    std::string line = "setctr " + std::to_string(i);
    d.Enter(line);
    ASSERT_TRUE(gui::WaitUntil([&] { return gui::TextOf(d.Text(7)).find(line) != std::string::npos; })) << i;
  }
  std::vector<Row> rows = d.History();
  for (int i = 0; i < 8; ++i) {
    EXPECT_NE(rows[i].text.find("setctr " + std::to_string(i + 2)), std::string::npos) << rows[i].text;
    EXPECT_EQ(rows[i].label, kPrompt);
  }

  gui::TypeText(d.CommandLine(), "half typed");
  // Posted, so the test has to wait for row 7 to empty before it looks at the rest. The half-typed
  // text must go too, while row 8 keeps its prompt.
  gui::PostCommand(d.Main(), IDM_CLEAR_SCREEN);  // Clear Screen
  ASSERT_TRUE(gui::WaitUntil([&] { return d.RowAt(7) == Row{}; }));
  EXPECT_EQ(d.History(), std::vector<Row>(8));
  EXPECT_EQ(d.RowAt(8), (Row{kPrompt, ""}));
}

// The line has 9 + 250 = 259 characters. The history keeps 254 of them, and execution sees 253:
// less the 9 of display and its opening quote, 244 letters are shown.
TEST_F(DrovikCommandLine, LongLineIsCutTo254TypedAnd253Executed) {
  std::string line = "display \"" + std::string(250, 'a');
  d.Enter(line);
  std::string executed(253 - 9, 'a');
  ASSERT_TRUE(d.WaitLastRow(executed));
  EXPECT_EQ(d.RowAt(6).text, line.substr(0, 254));
}

TEST_F(DrovikCommandLine, WrongTypedLinesShowTheSyntaxError) {
  for (const char* line : {"bogus", "goto top", "if ctr = 0 goto top", "sendkey"}) {
    d.Enter(line);
    HWND box = gui::WaitForDialog(d.Pid(), kTitle);
    ASSERT_NE(box, nullptr) << line;
    EXPECT_EQ(gui::MessageBoxText(box), "Syntax error in command.") << line;
    gui::PressButton(box, IDOK);
    // The rejected line still enters the history; waiting for it keeps the next line from being
    // typed too early.
    ASSERT_TRUE(d.WaitLastRow(line)) << line;
  }
}

}  // namespace
}  // namespace drovik_test
