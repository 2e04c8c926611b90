// The "Presentation Space" window: display ps before and after a copy.
#include <gtest/gtest.h>

#include "drovik_driver.h"

namespace drovik_test {
namespace {

std::vector<HWND> PsWindows(const Drovik& d) { return gui::TopWindows(d.Pid(), "PS", "Presentation Space"); }

TEST(DrovikPsWindow, EmptyMessageThenOneWindowRefreshedAndReopenedAfterClose) {
  Drovik d;
  ASSERT_TRUE(d.Start());

  d.Enter("display ps");
  HWND box = gui::WaitForDialog(d.Pid(), kTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "Tessarin's copy of the\nPresentation Space is empty.");
  gui::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitLastRow("display ps"));
  EXPECT_EQ(d.PanelText(2), "  ret = 1");
  EXPECT_TRUE(PsWindows(d).empty());

  d.Enter("connect \"A\"");
  ASSERT_TRUE(d.WaitLastRow("connect \"A\""));
  d.Enter("copyps");
  ASSERT_TRUE(d.WaitLastRow("copyps"));
  ASSERT_EQ(d.PanelText(2), "  ret = 0");

  d.Enter("display ps");
  HWND first = gui::WaitForWindow(d.Pid(), "PS", "Presentation Space");
  ASSERT_NE(first, nullptr);
  RECT rc;
  GetWindowRect(first, &rc);
  EXPECT_EQ(rc.right - rc.left, 300);
  EXPECT_EQ(rc.bottom - rc.top, 200);
  EXPECT_EQ(GetParent(first), nullptr);

  // A second display refreshes the same window.
  d.Enter("display \"between\"");
  ASSERT_TRUE(d.WaitLastRow("between"));
  d.Enter("display ps");
  ASSERT_TRUE(d.WaitLastRow("display ps"));
  EXPECT_EQ(PsWindows(d), std::vector<HWND>{first});

  // After the user closes it, the next display opens a new one.
  PostMessageA(first, WM_CLOSE, 0, 0);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(first); }));
  d.Enter("display \"again\"");
  ASSERT_TRUE(d.WaitLastRow("again"));
  d.Enter("display ps");
  ASSERT_TRUE(gui::WaitUntil([&] { return PsWindows(d).size() == 1; }));
}

}  // namespace
}  // namespace drovik_test
