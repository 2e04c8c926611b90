// drovik.exe runs the script that drovik-run's tests run against both
// hosts, here through cobbret.dll against the echo host on Hercules, which
// tests/win32/support/with_echo_host.sh starts with an s3270 on a script
// port and names in COBBRET_SESSIONS.
#include <gtest/gtest.h>

#include <cstdlib>

#include "drovik_driver.h"

namespace drovik_test {
namespace {

TEST(DrovikOnARealHost, TheScriptRunsWithTheReturnCodesOfTheDemoHost) {
  const char* sessions = std::getenv("COBBRET_SESSIONS");
  if (!sessions || std::string(sessions).find("scriptport=") == std::string::npos)
    GTEST_SKIP() << "run through with_echo_host.sh";
  Drovik d;
  auto process = gui::Start(gui::ProgramDir() + "drovik.exe", "/fboth_hosts.hcs",
                            gui::DosPath(TESSARIN_SOURCE_DIR "/tests/drovik_run/data"));
  ASSERT_NE(process, nullptr);
  HWND main = gui::WaitForWindow(process->Id(), "CP", kTitle);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(d.Attach(std::move(process), main));
  ASSERT_TRUE(d.WaitRunState(1, 30000));
  EXPECT_EQ(d.RowAt(7), (Row{kPrompt, "DONE:"}));
  EXPECT_EQ(d.RowAt(5), (Row{kBlankLabel, "all return codes as expected"}));
}

}  // namespace
}  // namespace drovik_test
