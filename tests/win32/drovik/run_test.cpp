// Runs through the Run menu: the Open dialog, gray "Command Script..."
// while running, Cancel, closing during a run, and errors in a run.
#include <gtest/gtest.h>

#include "drovik_driver.h"
#include "resources/drovik/resource.h"

namespace drovik_test {
namespace {

const std::vector<std::string> kEndlessLoop = {"top: ++ctr", "goto top"};

// What the menu does when the user opens the Run popup: WM_MENUSELECT for
// the first entry of the menu bar.
void HighlightRunMenu(const Drovik& d) {
  SendMessageTimeoutA(d.Main(), WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE),
                      reinterpret_cast<LPARAM>(GetMenu(d.Main())), SMTO_ABORTIFHUNG, 2000, nullptr);
}

TEST(DrovikRun, OpenDialogStartsARunThatCancelEnds) {
  std::string path = WriteScript("loop.hcs", kEndlessLoop);
  Drovik d;
  ASSERT_TRUE(d.Start());
  gui::PostCommand(d.Main(), IDM_RUN_SCRIPT);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Run");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  ASSERT_TRUE(d.WaitRunState(0));
  EXPECT_TRUE(gui::WaitUntil([&] { return IsIconic(d.Main()) != 0; }));  // Run Iconized is checked
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::TextOf(d.Text(7)).find("goto top") != std::string::npos; }));

  HighlightRunMenu(d);
  EXPECT_TRUE(d.MenuState(IDM_RUN_SCRIPT) & MF_GRAYED);
  EXPECT_FALSE(d.MenuState(IDM_RUN_CANCEL) & MF_GRAYED);
  EXPECT_FALSE(IsWindowEnabled(d.CommandLine()));

  // The command is ignored while running: no dialog comes, and Cancel
  // posted behind it ends the run.
  gui::PostCommand(d.Main(), IDM_RUN_SCRIPT);
  gui::PostCommand(d.Main(), IDM_RUN_CANCEL);
  ASSERT_TRUE(d.WaitRunState(1));
  EXPECT_EQ(gui::TopWindows(d.Pid(), "#32770").size(), 0u);
  EXPECT_TRUE(d.MenuState(IDM_RUN_CANCEL) & MF_GRAYED);
  EXPECT_TRUE(IsWindowEnabled(d.CommandLine()));
  HighlightRunMenu(d);
  EXPECT_FALSE(d.MenuState(IDM_RUN_SCRIPT) & MF_GRAYED);
  // The run stopped between two lines: ctr goes on no more.
  std::string ctr = d.PanelText(1);
  d.PaintNow();
  EXPECT_EQ(d.PanelText(1), ctr);
}

TEST(DrovikRun, ClosingDuringARunAsksAndClosesAfterTheRunOnYes) {
  WriteScript("loop.hcs", kEndlessLoop);
  Drovik d;
  ASSERT_TRUE(d.Start("/floop.hcs"));
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::TextOf(d.Text(7)).find("goto top") != std::string::npos; }));

  const char* question =
      "A script is currently running.  Closing this application will cancel the running script.  Close anyway?";
  PostMessageA(d.Main(), WM_CLOSE, 0, 0);
  EXPECT_EQ(gui::AnswerMessageBox(d.Pid(), IDNO), question);
  EXPECT_EQ(d.RunState(), 0);
  EXPECT_TRUE(d.Process().Running());

  PostMessageA(d.Main(), WM_CLOSE, 0, 0);
  EXPECT_EQ(gui::AnswerMessageBox(d.Pid(), IDYES), question);
  DWORD code = 1;
  ASSERT_TRUE(d.Process().WaitExit(gui::kDefaultTimeoutMs, &code));
  EXPECT_EQ(code, 0u);
}

struct RunErrorCase {
  const char* name;
  std::vector<std::string> script;
  const char* message;
  const char* lastLine;
};

void PrintTo(const RunErrorCase& c, std::ostream* os) { *os << c.name; }

class DrovikRunErrors : public ::testing::TestWithParam<RunErrorCase> {};

TEST_P(DrovikRunErrors, EndTheRunWithTheirMessage) {
  const RunErrorCase& c = GetParam();
  WriteScript("error.hcs", c.script);
  Drovik d;
  ASSERT_TRUE(d.Start("/ferror.hcs"));
  HWND box = gui::WaitForDialog(d.Pid(), kTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), c.message);
  gui::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitRunState(1));
  // The lines after the failing one did not run.
  EXPECT_EQ(d.PanelText(1), "  ctr = 4");
  EXPECT_EQ(d.RowAt(7).text, c.lastLine);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DrovikRunErrors,
    ::testing::Values(RunErrorCase{"WrongLine", {"setctr 4", "bogus", "setctr 9"},
                                   "Error encountered.  Execution of command script terminated.", "bogus"},
                      RunErrorCase{"FailedConnect", {"setctr 4", "connect \"1\"", "setctr 9"},
                                   "Failed to connect to session.\nExecution terminated.", "connect \"1\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drovik_test
