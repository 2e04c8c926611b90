// wine-test-start.sh gives a test program a second run only when Wine did
// not start it (a quick non-zero end with no output at all), and records
// that run; every other outcome is the program's own and stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "shell.h"

namespace {

namespace fs = std::filesystem;

const std::string kScript = std::string(TESSARIN_SOURCE_DIR) + "/scripts/wine-test-start.sh";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Case {
  const char* what;  // the case's name in the test list
  // A stand-in for wine: the body of a shell script that sees its call
  // number (1, 2) in $n and the program's arguments in "$@".
  const char* fakeWine;
  int status;
  const char* output;
  int calls;
  const char* logged;  // a pattern of what the list of second runs holds
};

class WineTestStart : public ::testing::TestWithParam<Case> {};

TEST_P(WineTestStart, RunsAgainOnlyWhenTheProgramDidNotStart) {
  const Case& c = GetParam();
  // Cases run side by side, each in a folder of its own.
  const fs::path dir = fs::path(::testing::TempDir()) / ("wine-test-start-" + std::string(c.what));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path wine = dir / "wine", calls = dir / "calls", log = dir / "second-runs.txt";
  std::ofstream(wine) << "#!/bin/sh\necho x >> '" << calls.string() << "'\nn=$(wc -l < '" << calls.string()
                      << "')\n" << c.fakeWine << "\n";
  fs::permissions(wine, fs::perms::owner_all);
  test_support::ShellRun run = test_support::RunShell("'" + kScript + "' '" + log.string() + "' '" + wine.string() +
                                                      "' tests.exe --gtest_filter=Suite.Case 2>&1");
  EXPECT_EQ(run.status, c.status) << c.what;
  EXPECT_EQ(run.output, c.output) << c.what;
  std::string called;
  for (int i = 0; i < c.calls; ++i) called += "x\n";
  EXPECT_EQ(ReadFile(calls), called) << c.what;
  EXPECT_TRUE(std::regex_match(ReadFile(log), std::regex(c.logged))) << c.what << ": " << ReadFile(log);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WineTestStart,
    ::testing::Values(
        Case{"Passes", "echo '[  PASSED  ]'", 0, "[  PASSED  ]\n", 1, ""},
        Case{"FailsWithOutput", "echo '[  FAILED  ]'; exit 1", 1, "[  FAILED  ]\n", 1, ""},
        Case{"FailsWithAMessageOnStandardError", "echo 'crash' >&2; exit 3", 3, "crash\n", 1, ""},
        Case{"SilentButSlow", "sleep 1.2; exit 1", 1, "", 1, ""},
        Case{"DidNotStartThenPasses", "[ $n = 1 ] && exit 1; echo '[  PASSED  ]'", 0, "[  PASSED  ]\n", 2,
             "Suite\\.Case: Wine did not start tests\\.exe \\(status 1, no output, \\d+ ms\\); second run passed\n"},
        Case{"DidNotStartTwice", "exit 5", 5, "", 2,
             "Suite\\.Case: Wine did not start tests\\.exe \\(status 5, no output, \\d+ ms\\); second run failed with "
             "status 5\n"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
