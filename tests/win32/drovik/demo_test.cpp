// The example script against the demo host, and the screenshot of the main
// window after it (saved in the tests' output folder).
#include <gtest/gtest.h>

#include "drovik_driver.h"

namespace drovik_test {
namespace {

TEST(DrovikDemo, ExampleScriptRunsToItsEndAndIsPhotographed) {
  Drovik d;
  auto process = gui::Start(gui::ProgramDir() + "drovik.exe", "/fdemo.hcs", gui::DosPath(TESSARIN_SOURCE_DIR "/examples"));
  ASSERT_NE(process, nullptr);
  HWND main = gui::WaitForWindow(process->Id(), "CP", kTitle);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(d.Attach(std::move(process), main));
  ASSERT_TRUE(d.WaitRunState(1, 60000));

  EXPECT_EQ(d.RowAt(7), (Row{kPrompt, "DONE:"}));
  EXPECT_EQ(d.RowAt(5), (Row{kBlankLabel, "demo complete"}));
  EXPECT_EQ(d.PanelText(1), "  ctr = 3");
  EXPECT_EQ(d.PanelText(2), "  ret = 2");
  EXPECT_EQ(gui::TopWindows(d.Pid(), "PS", "Presentation Space").size(), 1u);

  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsIconic(d.Main()); }));
  d.PaintNow();
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "drovik-demo.bmp"));
}

}  // namespace
}  // namespace drovik_test
