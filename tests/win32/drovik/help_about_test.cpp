// Help through WinHelp on "olvarine.hlp", and the About box.
#include <gtest/gtest.h>

#include "drovik_driver.h"
#include "help_viewer_stub.h"
#include "x11_keys.h"
#include "resources/drovik/resource.h"

namespace drovik_test {
namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

TEST(DrovikHelp, KeyCodesAsksForContext1000OfTheFileInTheProgramsDirectory) {
  HelpViewerStub viewer;
  Drovik d;
  ASSERT_TRUE(d.Start());
  gui::PostCommand(d.Main(), IDM_KEY_CODES);
  HelpViewerStub::Request r;
  ASSERT_TRUE(viewer.WaitRequest(&r));
  EXPECT_EQ(r.command, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(r.data, IDM_KEY_CODES);
  EXPECT_EQ(Lower(r.file), Lower(gui::ProgramDir() + "olvarine.hlp"));
}

TEST(DrovikHelp, HelpModeTurnsTheNextCommandIntoItsHelpTopic) {
  HelpViewerStub viewer;
  Drovik d;
  ASSERT_TRUE(d.Start());
  d.Enter("setctr 1");
  ASSERT_TRUE(d.WaitLastRow("setctr 1"));
  PostMessageA(d.Main(), WM_KEYDOWN, VK_F1, 0);
  // A child's notification is no command the user chose: help mode waits on.
  PostMessageA(d.Main(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(d.CommandLine()), EN_CHANGE),
               reinterpret_cast<LPARAM>(d.CommandLine()));
  gui::PostCommand(d.Main(), IDM_CLEAR_SCREEN);  // Clear Screen: not executed, help instead
  HelpViewerStub::Request r;
  ASSERT_TRUE(viewer.WaitRequest(&r));
  EXPECT_EQ(r.command, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(r.data, IDM_CLEAR_SCREEN);
  EXPECT_EQ(r.file, "olvarine.hlp");
  EXPECT_EQ(Trim(d.RowAt(7).text), "setctr 1");

  // Help mode ended with that command; Esc after F1 leaves it unused.
  PostMessageA(d.Main(), WM_KEYDOWN, VK_F1, 0);
  PostMessageA(d.Main(), WM_KEYDOWN, VK_ESCAPE, 0);
  gui::PostCommand(d.Main(), IDM_CLEAR_SCREEN);
  ASSERT_TRUE(gui::WaitUntil([&] { return d.RowAt(7) == Row{}; }));
}


TEST(DrovikHelp, F1OnAHighlightedMenuItemAsksForThatItemsNumber) {
  HelpViewerStub viewer;
  Drovik d;
  ASSERT_TRUE(d.Start());
  // The window gets the X keyboard focus; then Alt+O
  // opens Options on its first item, Down highlights "Clear Screen", and
  // F1 is held down.
  ASSERT_TRUE(X11KeysTo(d.Main(), "alt+o Down keydown F1"));
  HelpViewerStub::Request r;
  bool asked = viewer.WaitRequest(&r);
  X11Keys("keyup F1");
  ASSERT_TRUE(asked);
  EXPECT_EQ(r.command, static_cast<unsigned>(HELP_CONTEXT));
  EXPECT_EQ(r.data, IDM_CLEAR_SCREEN);
  EXPECT_EQ(r.file, "olvarine.hlp");
  // The menu has closed and the program goes on; help was asked once only,
  // although the key was down while the menu idled.
  d.Enter("setctr 3");
  EXPECT_TRUE(d.WaitLastRow("setctr 3"));
  HelpViewerStub::Request again;
  EXPECT_FALSE(viewer.WaitRequest(&again, 0)) << again.data;
}

TEST(DrovikHelp, MissingHelpFileMakesTheViewerAskAndTheProgramGoesOn) {
  HelpViewerStub::CloseRealViewers();
  Drovik d;
  ASSERT_TRUE(d.Start());
  gui::PostCommand(d.Main(), IDM_KEY_CODES);
  HWND box = gui::WaitForWindowOfAnyProcess("#32770", "ERROR", 20000);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(Lower(gui::MessageBoxText(box)).find("olvarine.hlp"), std::string::npos) << gui::MessageBoxText(box);
  gui::PressButton(box, IDNO);
  d.Enter("setctr 2");
  EXPECT_TRUE(d.WaitLastRow("setctr 2"));
  HelpViewerStub::CloseRealViewers();
}

TEST(DrovikAbout, ShowsItsTextsIconAndOk) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  gui::PostCommand(d.Main(), IDM_ABOUT);
  HWND box = gui::WaitForDialog(d.Pid(), "About Tessarin");
  ASSERT_NE(box, nullptr);
  for (const char* text : {"Korvane 3270", "HLLAPI Tessarin", "Version 1.2"})
    EXPECT_NE(gui::ChildByClass(box, "Static", text), nullptr) << text;
  HWND icon = GetDlgItem(box, 2501);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(GetWindowLongA(icon, GWL_STYLE) & SS_ICON);
  DWORD_PTR hicon = 0;
  SendMessageTimeoutA(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &hicon);
  EXPECT_NE(hicon, 0u);
  HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(gui::TextOf(ok), "OK");

  // Centred like the main window.
  RECT rc;
  GetWindowRect(box, &rc);
  EXPECT_EQ(rc.left, (GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left)) / 2);
  gui::PressButton(box, IDOK);
  EXPECT_TRUE(gui::WaitUntil([&] { return !IsWindow(box); }));
}

}  // namespace
}  // namespace drovik_test
