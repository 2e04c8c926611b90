// The editor window: opened from the runner's menu, its keyword list,
// inserting keywords by double-click and Enter, and its pictures.
#include <gtest/gtest.h>

#include "editor_driver.h"
#include "resources/drovik/resource.h"

namespace editor_test {
namespace {

using Lines = std::vector<std::string>;

using EditorWindow = EditorSession;

// True when window a stands above window b among the top-level windows.
bool IsAbove(HWND a, HWND b) {
  for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == a) return true;
    if (w == b) return false;
  }
  return false;
}

TEST_F(EditorWindow, OpensFromTheMenuOnceAndComesBackWhenChosenAgain) {
  EXPECT_EQ(ed.Title(), TitleFor(""));
  EXPECT_EQ(ed.Focus(), kKeywordList);
  Lines keywords = ed.KeywordItems();
  EXPECT_EQ(keywords.front(), "++ctr");  // sorted, whatever the case
  EXPECT_NE(std::find(keywords.begin(), keywords.end(), "WAIT FOR"), keywords.end());
  // The initial grey states of the menu.
  for (int grey : {152, 153, 160, 161, 162, 163, 164, 165, 166, 170}) EXPECT_TRUE(ed.Grayed(grey)) << grey;
  for (int enabled : {150, 151, 154, 155}) EXPECT_FALSE(ed.Grayed(enabled)) << enabled;

  PostMessageA(ed.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(gui::WaitUntil([&] { return IsIconic(ed.Window()) != 0; }));
  EXPECT_TRUE(ed.HasProgramIcon());  // what it shows while minimised
  gui::PostCommand(d.Main(), IDM_EDITOR);
  EXPECT_TRUE(gui::WaitUntil([&] { return !IsIconic(ed.Window()); }));

  // Under another program's window, the editor chosen again comes on top.
  HWND cover = CreateWindowExA(0, "STATIC", "cover", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(cover, nullptr);
  SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(gui::WaitUntil([&] { return IsAbove(cover, ed.Window()); }));
  gui::PostCommand(d.Main(), IDM_EDITOR);
  EXPECT_TRUE(gui::WaitUntil([&] { return IsAbove(ed.Window(), cover); }));
  DestroyWindow(cover);
  d.PaintNow();
  EXPECT_EQ(ed.EditorWindows().size(), 1u);
}

TEST_F(EditorWindow, KeywordsWithoutADialogGoInBareByDoubleClickAndByEnter) {
  ASSERT_TRUE(ed.DoubleClickKeyword("end"));
  ASSERT_TRUE(ed.WaitEntries({"1   end"}));
  EXPECT_TRUE(ed.Changed());

  // Enter in the script list moves to the keyword list and takes its
  // current keyword; with a line selected the new line goes before it.
  ed.Select({1});
  ASSERT_TRUE(ed.DoubleClickKeyword("wait"));
  ASSERT_TRUE(ed.WaitEntries({"1   wait", "2   end"}));
  EXPECT_EQ(ed.SelectedLines(), std::vector<int>{2});
  ed.PostKey(ed.Keywords(), VK_TAB);  // the hidden button is no stop
  ASSERT_TRUE(gui::WaitUntil([&] { return ed.Focus() == kScriptList; }));
  ed.PostKey(ed.Scripts(), VK_RETURN);
  ASSERT_TRUE(ed.WaitEntries({"1   wait", "2   wait", "3   end"}));
  EXPECT_EQ(ed.Focus(), kKeywordList);
  EXPECT_FALSE(ed.Grayed(170));  // a line is selected
  EXPECT_TRUE(ed.Close());
}

TEST_F(EditorWindow, ReopeningALineWithoutTextOrKeywordSaysSo) {
  std::string path = drovik_test::WriteScript("odd.hcs", {"", "bogus 1"});
  ASSERT_TRUE(ed.OpenFile(path));

  ed.DoubleClickLine(1);
  HWND box = gui::WaitForDialog(d.Pid(), "Editor");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "No matching command found.");
  gui::PressButton(box, IDOK);

  ed.DoubleClickLine(2);
  box = gui::WaitForDialog(d.Pid(), "LBN_DBLCLK");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "no match with keywords");
  gui::PressButton(box, IDOK);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_FALSE(ed.Changed());
}

TEST_F(EditorWindow, IsPhotographedWithAScriptAndWithItsEditMenuOpen) {
  std::string path = drovik_test::WriteScript(
      "photo.hcs", {"connect \"A\"", "top: sendkey \"@C\"", "search \"READY\" at offset 1", "if ret = 0 goto top",
                    "# the host is ready", "display ctr ret", "end"});
  ASSERT_TRUE(ed.OpenFile(path));
  ASSERT_EQ(ed.Entries().size(), 7u);
  EXPECT_EQ(ed.Entries()[1], "2   top: sendkey \"@C\"");
  ed.Select({2, 3});
  ASSERT_TRUE(gui::WaitUntil([&] { return !ed.Grayed(170); }));
  ed.PaintNow();
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "editor-script.bmp", ed.Window()));

  // Alt+E as the user would type it: the menu opens on the Edit popup.
  PostMessageA(ed.Window(), WM_SYSCOMMAND, SC_KEYMENU, 'e');
  HWND popup = nullptr;
  ASSERT_TRUE(gui::WaitUntil([&] {
    auto menus = gui::TopWindows(d.Pid(), "#32768");
    popup = menus.empty() ? nullptr : menus.front();
    return popup != nullptr;
  }));
  EXPECT_FALSE(ed.Grayed(160));
  EXPECT_FALSE(ed.Grayed(166));
  ed.PaintNow();
  RedrawWindow(popup, nullptr, nullptr, RDW_UPDATENOW);
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "editor-edit-menu.bmp"));
  PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
  PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::TopWindows(d.Pid(), "#32768").empty(); }, 5000));
}

}  // namespace
}  // namespace editor_test
