// Start-up options: /f runs a script at once, /s connects, other letters
// reset, and a script that ends with end closes the program.
#include <gtest/gtest.h>

#include "drovik_driver.h"
#include "resources/drovik/resource.h"

namespace drovik_test {
namespace {

// One command line with the state it must leave behind. name becomes the suffix of the generated
// test name, so it has to be unique and hold only letters, digits and underscores. An empty
// lastRows means that nothing may have run at all.
struct StartCase {
  const char* name;
  const char* args;
  bool iconic;
  std::vector<Row> lastRows;  // the end of the history, top to bottom
};

// Failure messages show the command line through this overload, where gtest would otherwise dump
// the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.args; }

class DrovikStartupOptions : public ::testing::TestWithParam<StartCase> {};

TEST_P(DrovikStartupOptions, StartAndHistory) {
  const StartCase& c = GetParam();
  WriteScript("ran.hcs", {"setctr 7", "display \"Ran It\""});
  Drovik d;
  ASSERT_TRUE(d.Start(c.args));
  ASSERT_TRUE(d.WaitRunState(1));
  EXPECT_EQ(IsIconic(d.Main()) != 0, c.iconic);

  std::vector<Row> history = d.History();
  // The history must hold at least as many rows as the case expects. With four expected rows the
  // tail is the last four and the loop below checks that the others are blank; with none, the tail
  // is empty and the loop covers the whole history.
  std::vector<Row> tail(history.end() - c.lastRows.size(), history.end());
  EXPECT_EQ(tail, c.lastRows);
  // Nothing else ran before them.
  for (std::size_t i = 0; i < history.size() - c.lastRows.size(); ++i) EXPECT_EQ(history[i], Row{}) << i;
}

const Row kConnect{kPrompt, "connect \"A\""};
const Row kSetCtr{kPrompt, "setctr 7"};
const Row kDisplay{kPrompt, "display \"Ran It\""};
// Output rows carry the blank label, not the prompt, which tells them from the echoed command rows
// above. The expected text is in lower case although the script displays "Ran It".
const Row kShown{kBlankLabel, "ran it"};

// The order of the options counts: in the last case /x comes after /fran.hcs and cancels it, so
// the window is not iconic and the history stays blank.
INSTANTIATE_TEST_SUITE_P(
    Options, DrovikStartupOptions,
    ::testing::Values(StartCase{"ExistingScriptRunsIconic", "/fran.hcs", true, {kSetCtr, kDisplay, kShown}},
                      StartCase{"MissingScriptStartsIdle", "/fMISSING.HCS", false, {}},
                      StartCase{"SessionOptionConnects", "/sA", false, {kConnect}},
                      StartCase{"ConnectThenRunWithTwoSpaces", "/sA  /fran.hcs", true,
                                {kConnect, kSetCtr, kDisplay, kShown}},
                      StartCase{"UnknownOptionResetsTheRun", "/fran.hcs /x", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrovikStartup, ScriptEndingWithEndClosesTheProgram) {
  WriteScript("bye.hcs", {"++ctr", "end", "display \"never\""});
  auto process = gui::Start(gui::ProgramDir() + "drovik.exe", "/fbye.hcs", ScriptDir());
  ASSERT_NE(process, nullptr);
  // Starts as 1 so that the check for 0 passes only if an exit code was really stored.
  DWORD code = 1;
  ASSERT_TRUE(process->WaitExit(gui::kDefaultTimeoutMs, &code));
  EXPECT_EQ(code, 0u);
}

TEST(DrovikStartup, RecordingOptionStartsIconicAndIgnoresRestoreAndCloseFromTheSystemMenu) {
  Drovik d;
  ASSERT_TRUE(d.Start("/r"));
  EXPECT_EQ(d.RunState(), 2);
  ASSERT_TRUE(gui::WaitUntil([&] { return IsIconic(d.Main()) != 0; }));
  // Both are posted, so they wait in the window's queue and the test goes on without knowing
  // whether they were handled.
  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
  // Posted behind them: once it has arrived, both have been handled.
  gui::TypeText(d.CommandLine(), "x");
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::TextOf(d.CommandLine()) == "x"; }));
  EXPECT_TRUE(IsIconic(d.Main()));
  EXPECT_TRUE(d.Process().Running());
  // Closing the window itself still ends the program.
  DWORD code = 1;
  ASSERT_TRUE(d.Close(&code));
  EXPECT_EQ(code, 0u);
}

TEST(DrovikStartup, WindowHasItsMenuAndFixedPlace) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  // Both options start checked; Cancel starts grayed.
  EXPECT_TRUE(d.MenuState(IDM_RUN_ICONIZED) & MF_CHECKED);
  EXPECT_TRUE(d.MenuState(IDM_SHOW_STATUS) & MF_CHECKED);
  EXPECT_TRUE(d.MenuState(IDM_RUN_CANCEL) & MF_GRAYED);
  EXPECT_FALSE(d.MenuState(IDM_RUN_SCRIPT) & MF_GRAYED);
  // GetMenuState answers -1 for an item that does not exist, so this checks only that the commands
  // are in the menu.
  for (int command : {IDM_EXIT, IDM_EDITOR, IDM_CLEAR_SCREEN, IDM_CLEAR_COMMAND_LINE, IDM_ABOUT, IDM_KEY_CODES})
    EXPECT_NE(d.MenuState(command), static_cast<UINT>(-1)) << command;

  RECT rc;
  GetWindowRect(d.Main(), &rc);
  int width = rc.right - rc.left;
  int height = rc.bottom - rc.top;
  EXPECT_EQ(width, 400);
  // The height follows the system metrics. With a 4 pixel frame and 19 pixel menu bar it is 2 * 4
  // + 12 * 19 + 6 = 242.
  EXPECT_EQ(height, 2 * GetSystemMetrics(SM_CYFRAME) + 12 * GetSystemMetrics(SM_CYMENU) + 6);
  // Centred across, but a third of the free height from the top: on a 1024 x 768 screen a 400 x
  // 242 window starts at 312, 175.
  EXPECT_EQ(rc.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(rc.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 3);
  EXPECT_EQ(d.RowAt(8), (Row{kPrompt, ""}));
}

}  // namespace
}  // namespace drovik_test
