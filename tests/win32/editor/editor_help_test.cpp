// Help from the editor: F1 held on a highlighted menu item, and a command
// chosen in the runner's help mode.
#include <gtest/gtest.h>

#include "editor_driver.h"
#include "help_viewer_stub.h"
#include "x11_keys.h"

namespace editor_test {
namespace {

using drovik_test::HelpViewerStub;

using EditorHelp = EditorSession;

TEST_F(EditorHelp, ACommandChosenInHelpModeShowsItsTopicInsteadOfRunning) {
  HelpViewerStub viewer;
  ASSERT_TRUE(ed.DoubleClickKeyword("end"));
  ASSERT_TRUE(ed.WaitEntries({"1   end"}));
  ed.Select({1});
  PostMessageA(d.Main(), WM_KEYDOWN, VK_F1, 0);  // F1 on the main window: help mode
  ed.Command(163);
  HelpViewerStub::Request r;
  ASSERT_TRUE(viewer.WaitRequest(&r));
  EXPECT_EQ(r.command, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(r.data, 163);
  EXPECT_EQ(r.file, "olvarine.hlp");
  EXPECT_EQ(ed.Entries().size(), 1u);  // not deleted

  ed.Command(163);  // help mode is over: the command runs
  EXPECT_TRUE(ed.WaitEntries({}));
  ed.Close();
}

// Enter in the keyword list is a command too: in help mode it shows help
// and inserts nothing, and help mode is over afterwards.
TEST_F(EditorHelp, EnterInHelpModeShowsItsHelpInsteadOfInsertingALine) {
  HelpViewerStub viewer;
  PostMessageA(d.Main(), WM_KEYDOWN, VK_F1, 0);
  ed.PostKey(ed.Keywords(), VK_RETURN);  // on "++ctr", which has no dialog
  HelpViewerStub::Request r;
  ASSERT_TRUE(viewer.WaitRequest(&r));
  EXPECT_EQ(r.command, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(r.data, 1);
  ed.PostKey(ed.Keywords(), VK_RETURN);
  ASSERT_TRUE(ed.WaitEntries({"1   ++ctr"}));
  ed.Close();
}

TEST_F(EditorHelp, F1OnAHighlightedMenuItemAsksForThatItemsNumber) {
  HelpViewerStub viewer;
  // Alt+F opens File on "New...", Down highlights "Open...", F1 is held.
  ASSERT_TRUE(drovik_test::X11KeysTo(ed.Window(), "alt+f Down keydown F1"));
  HelpViewerStub::Request r;
  bool asked = viewer.WaitRequest(&r);
  drovik_test::X11Keys("keyup F1");
  ASSERT_TRUE(asked);
  EXPECT_EQ(r.command, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(r.data, 151);
  EXPECT_EQ(r.file, "olvarine.hlp");
  // The menu closed; no Open dialog came.
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::TopWindows(d.Pid(), "#32768").empty(); }, 5000));
  EXPECT_EQ(gui::TopWindows(d.Pid(), "#32770", "Open").size(), 0u);
}

}  // namespace
}  // namespace editor_test
