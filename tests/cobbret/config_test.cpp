// Session configuration: the INI file, the environment's list and the
// default of a demo session for every letter.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "backend_factory.h"
#include "config.h"

namespace cobbret {
namespace {

// Gives a letter's choice as "type arguments", the type alone when there are no arguments, or "-"
// when nothing serves the letter.
std::string Type(const Config& config, char letter) {
  const BackendChoice* choice = config.Find(letter);
  return choice ? choice->type + (choice->arguments.empty() ? "" : " " + choice->arguments) : "-";
}

TEST(Config, DefaultServesEveryLetterWithTheDemoHost) {
  Config config = DefaultConfig();
  EXPECT_EQ(Type(config, 'A'), "demo");
  EXPECT_EQ(Type(config, 'z'), "demo");
  EXPECT_EQ(Type(config, '1'), "-");
  EXPECT_EQ(Type(config, '*'), "-");
}

// Section names match whatever their case and surrounding blanks, and letters whatever their case.
// A bad entry is reported with its line, counted from 1 over all lines, and the reading goes on.
TEST(Config, IniSessionsSection) {
  Config config = ParseIni(
      "; sessions of this PC\r\n"
      "[other]\r\n"
      "C = demo\r\n"
      "[ Sessions ]\r\n"
      "a = demo\r\n"
      "B=demo   delay=500 job=9   ; slow\r\n"
      "AB = demo\r\n"
      "= demo\r\n"
      "D =\r\n"
      "# done\r\n");
  EXPECT_EQ(Type(config, 'A'), "demo");
  EXPECT_EQ(Type(config, 'B'), "demo delay=500 job=9");
  // C is set only under [other], and entries outside the sessions section neither count nor raise
  // a problem.
  EXPECT_EQ(Type(config, 'C'), "-");
  EXPECT_EQ(Type(config, 'D'), "-");
  const std::vector<std::string> problems = {
      "cobbret.ini line 7: \"AB = demo\" is not an entry of the form LETTER = BACKEND ARGUMENTS",
      "cobbret.ini line 8: \"= demo\" is not an entry of the form LETTER = BACKEND ARGUMENTS",
      "cobbret.ini line 9: \"D =\" is not an entry of the form LETTER = BACKEND ARGUMENTS"};
  EXPECT_EQ(config.problems, problems);
}

TEST(Config, LinesEndInCrLfOrCrLf) {
  for (const char* end : {"\r", "\n", "\r\n"}) {
    std::string text = std::string("[sessions]") + end + "A = demo" + end + end + "B = demo delay=1" + end + "C" + end;
    Config config = ParseIni(text, "x.ini");
    EXPECT_EQ(Type(config, 'A'), "demo");
    EXPECT_EQ(Type(config, 'B'), "demo delay=1");
    ASSERT_EQ(config.problems.size(), 1u);
    EXPECT_EQ(config.problems[0].substr(0, 14), "x.ini line 5: ");
  }
}

TEST(Config, SessionListWithAWildcard) {
  // Empty entries are skipped without a problem but still counted, so "junk" is entry 4. A
  // letter's own entry serves it, and letters without one fall to the wildcard.
  Config config = ParseSessionList("A=demo delay=0; *=demo delay=5;;junk;");
  EXPECT_EQ(Type(config, 'a'), "demo delay=0");
  EXPECT_EQ(Type(config, 'Q'), "demo delay=5");
  ASSERT_EQ(config.problems.size(), 1u);
  EXPECT_EQ(config.problems[0],
            "COBBRET_SESSIONS entry 4: \"junk\" is not an entry of the form LETTER = BACKEND ARGUMENTS");
}

// Gives each test an INI path named after it, so that tests running side by side do not overwrite
// each other's file, and removes the file afterwards.
class LoadConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("cobbret-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              ".ini"))
                .string();
  }
  void TearDown() override { std::remove(path_.c_str()); }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // LoadConfig reads it; a second call replaces the first text.
  void WriteIni(const char* text) { std::ofstream(path_) << text; }
  std::string path_;
};

TEST_F(LoadConfigTest, TheEnvironmentComesBeforeTheFileAndTheFileBeforeTheDefault) {
  WriteIni("[sessions]\nA=demo\n");
  // The sources are not merged: a list that names only B leaves A unserved, although the file has
  // an entry for it. An empty list counts as none.
  EXPECT_EQ(Type(LoadConfig("B=demo", path_), 'A'), "-");
  EXPECT_EQ(Type(LoadConfig("", path_), 'A'), "demo");
  EXPECT_EQ(Type(LoadConfig(nullptr, path_), 'B'), "-");
  WriteIni("[sessions]\n; nothing\n");
  // A file without a single entry falls through to the default, just as a missing one does.
  EXPECT_EQ(Type(LoadConfig(nullptr, path_), 'B'), "demo");
  EXPECT_EQ(Type(LoadConfig(nullptr, path_ + ".missing"), 'B'), "demo");
  EXPECT_TRUE(LoadConfig(nullptr, path_ + ".missing").problems.empty());
}

TEST_F(LoadConfigTest, AFileThatCannotBeReadIsReportedAndTheDefaultServes) {
  // With true as the third argument a missing file is a problem; without it, as in the test above,
  // it passes silently.
  Config missing = LoadConfig(nullptr, path_ + ".missing", true);
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_EQ(missing.problems[0], path_ + ".missing: " + std::strerror(ENOENT));
  // Larger than any configuration: read no further than the limit.
  WriteIni("[sessions]\nA=nonesuch\n");
  // Grows the file with zero bytes to one past the limit. Its entry names an unknown backend, so
  // the "demo" found below shows that nothing of the file was used.
  std::filesystem::resize_file(path_, kMaxIniSize + 1);
  Config large = LoadConfig(nullptr, path_);
  EXPECT_EQ(Type(large, 'A'), "demo");
  ASSERT_EQ(large.problems.size(), 1u);
  EXPECT_EQ(large.problems[0], path_ + ": larger than 1024 KB, not read");
  Config folder = LoadConfig(nullptr, std::filesystem::temp_directory_path().string(), true);
  EXPECT_EQ(Type(folder, 'A'), "demo");
  // Only the count is checked, since the reason given for a folder depends on the platform.
  EXPECT_EQ(folder.problems.size(), 1u);
}

#ifndef _WIN32
// The device has no useful file size to ask for, so the limit has to hold for the bytes actually
// read.
TEST(LoadConfig, AnEndlessFileIsReadNoFurtherThanTheLimit) {
  Config config = LoadConfig(nullptr, "/dev/zero", true);
  EXPECT_EQ(Type(config, 'A'), "demo");
  EXPECT_EQ(config.problems, std::vector<std::string>{"/dev/zero: larger than 1024 KB, not read"});
}
#endif

TEST_F(LoadConfigTest, ProblemsOfAnIgnoredListAndOfTheFileAreKept) {
  WriteIni("[sessions]\nA=demo\nB\n");
  // A list without one valid entry gives way to the file, yet its problem is kept and comes before
  // the file's own.
  Config config = LoadConfig("junk", path_);
  EXPECT_EQ(Type(config, 'A'), "demo");
  EXPECT_EQ(Type(config, 'C'), "-");
  ASSERT_EQ(config.problems.size(), 2u);
  EXPECT_EQ(config.problems[0].substr(0, 26), "COBBRET_SESSIONS entry 1: ");
  EXPECT_EQ(config.problems[1].substr(0, path_.size() + 9), path_ + " line 3: ");
}

TEST(BackendFactory, MakesDemoHostsFromTheirArguments) {
  SteadyClock clock;
  BackendContext context{'A', clock, SystemPlatform()};
  EXPECT_NE(MakeBackend({"demo", ""}, context), nullptr);
  EXPECT_NE(MakeBackend({"demo", "job=10 delay=0"}, context), nullptr);
  // 86400000 ms is exactly one day, the largest time accepted for each of the three.
  EXPECT_NE(MakeBackend({"demo", "delay=86400000 job=86400000 poll=86400000"}, context), nullptr);
  // Times beyond a day (up to 2^63 ns and past it) would overflow the clock.
  for (const char* bad : {"delay", "delay=", "delay=-1", "delay=+1", "delay=5ms", "speed=3", "delay=86400001",
                          "job=9223372036854", "poll=9223372036854775807", "delay=99999999999999999999"}) {
    // A fresh string for each case, so that a message left by an earlier one cannot satisfy the
    // check.
    std::string error;
    EXPECT_EQ(MakeBackend({"demo", bad}, context, &error), nullptr) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // The error argument may be left out, and an unknown type then simply gives null.
  EXPECT_EQ(MakeBackend({"nonesuch", ""}, context), nullptr);
}

}  // namespace
}  // namespace cobbret
