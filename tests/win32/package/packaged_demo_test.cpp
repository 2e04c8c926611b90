// drovik.exe from the unpacked Windows zip, with its own cobbret.dll and
// sample cobbret.ini beside it and nothing of the build tree: the example
// script runs against the demo host to its end.
#include <gtest/gtest.h>

#include "drovik_driver.h"

namespace drovik_test {
namespace {

TEST(PackagedDrovik, RunsTheDemoScriptFromTheUnpackedFolder) {
  const std::string folder = gui::DosPath(TESSARIN_UNPACKED_ZIP) + "\\";
  Drovik d;
  auto process = gui::Start(folder + "drovik.exe", "/fdemo.hcs", folder + "examples");
  ASSERT_NE(process, nullptr) << folder;
  HWND main = gui::WaitForWindow(process->Id(), "CP", kTitle);
  ASSERT_NE(main, nullptr) << gui::DescribeWindows(process->Id());
  ASSERT_TRUE(d.Attach(std::move(process), main));
  // The sample cobbret.ini is read without a complaint, and its demo host
  // takes the script to its end.
  ASSERT_TRUE(d.WaitRunState(1, 60000)) << gui::DescribeWindows(d.Pid());
  EXPECT_EQ(d.RowAt(7), (Row{kPrompt, "DONE:"}));
  EXPECT_EQ(d.RowAt(5), (Row{kBlankLabel, "demo complete"}));
  EXPECT_EQ(d.PanelText(1), "  ctr = 3");
  EXPECT_EQ(d.PanelText(2), "  ret = 2");
}

}  // namespace
}  // namespace drovik_test
