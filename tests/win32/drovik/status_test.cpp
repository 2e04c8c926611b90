// The status bar's ctr and ret panels and the fixed-height main window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "drovik_driver.h"
#include "resources/drovik/resource.h"

namespace drovik_test {
namespace {

TEST(DrovikStatusPanels, FollowShowStatusDebugonDebugoffAndDisplay) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  EXPECT_EQ(d.PanelText(1), "  ctr = 0");
  EXPECT_EQ(d.PanelText(2), "  ret = 0");

  // The menu command turns the panels off first, so the steps below start from blank panels.
  gui::PostCommand(d.Main(), IDM_SHOW_STATUS);  // Show Status off
  ASSERT_TRUE(gui::WaitUntil([&] { return d.PanelText(1) == kBlankLabel; }));
  EXPECT_EQ(d.PanelText(2), kBlankLabel);
  EXPECT_FALSE(d.MenuState(IDM_SHOW_STATUS) & MF_CHECKED);

  struct Step {
    const char* line;
    const char* ctr;
    const char* ret;
  };
  // The steps share one program, so the values carry over. ctr is set to 3 while hidden and shows
  // up with debugon; --ctr lowers it to 2, again hidden, and the last line reveals that. That step
  // expects the same blanks as the one before it, so only the final 2 proves that it ran.
  const Step steps[] = {
      {"setctr 3", kBlankLabel, kBlankLabel},
      {"debugon", "  ctr = 3", "  ret = 0"},
      {"display \"x\"", "  ctr = 3", "  ret = 2"},
      {"debugoff", kBlankLabel, kBlankLabel},
      {"--ctr", kBlankLabel, kBlankLabel},
      {"display ctr ret", "  ctr = 2", "  ret = 0"},
  };
  for (const Step& s : steps) {
    d.Enter(s.line);
    // Both panels are compared in one condition, so the wait ends only when they show the expected
    // pair together.
    ASSERT_TRUE(gui::WaitUntil([&] { return d.PanelText(1) == s.ctr && d.PanelText(2) == s.ret; }))
        << s.line << ": " << d.PanelText(1) << "|" << d.PanelText(2);
  }
  // Bringing the panels back by script lines also restores the check mark that the menu command
  // removed.
  EXPECT_TRUE(d.MenuState(IDM_SHOW_STATUS) & MF_CHECKED);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A run paints its rows and counters at a steady rate, not line by line: the
// window it leaves behind (not iconized, so nothing repaints it afresh) must
// look as a full repaint of its last state does.
TEST(DrovikStatusPanels, AFastRunLeavesTheScreenAsAFullRepaintShowsIt) {
  const std::string path =
      WriteScript("fast.hcs", {"setctr 0", "top: ++ctr", "if ctr < 3000 goto top", "display \"done\""});
  Drovik d;
  ASSERT_TRUE(d.Start());
  gui::PostCommand(d.Main(), IDM_RUN_ICONIZED);  // off: the run keeps the window on the screen
  ASSERT_TRUE(gui::WaitUntil([&] { return !(d.MenuState(IDM_RUN_ICONIZED) & MF_CHECKED); }));
  gui::PostCommand(d.Main(), IDM_RUN_SCRIPT);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Run");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  ASSERT_TRUE(gui::WaitUntil([&] { return d.PanelText(1) == "  ctr = 3000" && IsWindowEnabled(d.CommandLine()); }));
  ASSERT_TRUE(d.WaitRunState(1));
  EXPECT_FALSE(IsIconic(d.Main()));
  d.PaintNow();
  const std::string left = gui::OutputDir() + "drovik-after-run.bmp";
  const std::string repainted = gui::OutputDir() + "drovik-after-run-repainted.bmp";
  ASSERT_TRUE(gui::SaveScreenshot(left, d.Main()));

  RedrawWindow(d.Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  d.PaintNow();
  ASSERT_TRUE(gui::SaveScreenshot(repainted, d.Main()));
  EXPECT_TRUE(FileBytes(left) == FileBytes(repainted)) << left << " and " << repainted << " differ";
}

// Distance of a panel's left edge from the status bar's right edge.
int DistanceFromRight(const Drovik& d, int panel) {
  // Both rectangles are in screen coordinates, so the distance does not change when the window
  // moves.
  RECT bar, p;
  GetWindowRect(d.StatusBar(), &bar);
  GetWindowRect(d.Panel(panel), &p);
  return bar.right - p.left;
}

TEST(DrovikStatusPanels, ResizeKeepsPanelsAtTheRightAndTheHeightFixed) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  RECT start;
  GetWindowRect(d.Main(), &start);
  const int height = start.bottom - start.top;
  const int ctrDistance = DistanceFromRight(d, 1);
  const int retDistance = DistanceFromRight(d, 2);
  ASSERT_GT(ctrDistance, retDistance);

  auto barAtBottom = [&] {
    RECT client, bar;
    GetClientRect(d.Main(), &client);
    GetWindowRect(d.StatusBar(), &bar);
    // The client rectangle is relative to the window while the bar's is in screen coordinates, so
    // the corner is converted before the two are compared.
    POINT bottomRight{client.right, client.bottom};
    ClientToScreen(d.Main(), &bottomRight);
    return bar.bottom == bottomRight.y && bar.right == bottomRight.x;
  };
  auto laidOut = [&](int width) {
    RECT rc;
    GetWindowRect(d.Main(), &rc);
    return rc.right - rc.left == width && barAtBottom() && DistanceFromRight(d, 1) == ctrDistance &&
           DistanceFromRight(d, 2) == retDistance;
  };

  // One width above and one below the starting width cover growing and shrinking. Each request
  // also asks for 120 more pixels of height, which the window must refuse.
  for (int width : {640, 320}) {
    SetWindowPos(d.Main(), nullptr, 0, 0, width, height + 120, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(gui::WaitUntil([&] { return laidOut(width); })) << width;
    RECT rc;
    GetWindowRect(d.Main(), &rc);
    EXPECT_EQ(rc.bottom - rc.top, height) << width;
    // The text cells take the width beside the labels.
    RECT label, cell, client;
    GetWindowRect(d.Label(7), &label);
    GetWindowRect(d.Text(7), &cell);
    GetClientRect(d.Main(), &client);
    // Label and cell together fill the client width: with a client width of 600 and a label of 80,
    // the cell must be 520 wide.
    EXPECT_EQ(cell.right - cell.left, client.right - (label.right - label.left)) << width;
  }

  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  const int full = GetSystemMetrics(SM_CXFULLSCREEN);
  // Maximizing may change only the width; the height is compared with the starting one again
  // below.
  ASSERT_TRUE(gui::WaitUntil([&] { return IsZoomed(d.Main()) && laidOut(full); }));
  RECT rc;
  GetWindowRect(d.Main(), &rc);
  EXPECT_EQ(rc.bottom - rc.top, height);
}

}  // namespace
}  // namespace drovik_test
