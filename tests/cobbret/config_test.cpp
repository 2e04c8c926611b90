// Session configuration: the INI file, the environment's list, the default
// of a demo session for every letter, and no session at all for a
// configuration that cannot be used.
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
  EXPECT_EQ(Type(LoadConfig("B=demo", path_), 'A'), "-");
  EXPECT_EQ(Type(LoadConfig("", path_), 'A'), "demo");
  EXPECT_EQ(Type(LoadConfig(nullptr, path_), 'B'), "-");
  EXPECT_EQ(Type(LoadConfig(" ;; ", path_), 'A'), "demo");  // blanks and separators name nothing
  // No file beside the library: the default, without a word.
  EXPECT_EQ(Type(LoadConfig(nullptr, path_ + ".missing"), 'B'), "demo");
  EXPECT_TRUE(LoadConfig(nullptr, path_ + ".missing").problems.empty());
}

// A configuration that is there but cannot be used is reported, and no
// letter then has a session: a script against one of them fails to
// connect instead of passing against a demo host.
TEST_F(LoadConfigTest, AConfigurationThatCannotBeUsedServesNoLetterAndSaysWhy) {
  const std::string missing = path_ + ".missing";
  const std::string folder = std::filesystem::temp_directory_path().string();
#ifdef _WIN32
  const int folderError = EACCES;  // what opening a folder gives there
#else
  const int folderError = EISDIR;
#endif
  struct Case {
    const char* name;
    const char* sessions;  // COBBRET_SESSIONS
    const char* ini;       // the file's text; null: no file written
    std::string path;
    bool named;            // COBBRET_INI named the file
    std::vector<std::string> problems;
  } const cases[] = {
      {"a list of nothing usable", "junk", "[sessions]\nA=demo\n", path_, false,
       {"COBBRET_SESSIONS entry 1: \"junk\" is not an entry of the form LETTER = BACKEND ARGUMENTS",
        "COBBRET_SESSIONS names no session that can be used; no letter has a session"}},
      {"a named file that is not there", nullptr, nullptr, missing, true,
       {missing + ": " + std::strerror(ENOENT), missing + " names no session that can be used; no letter has a session"}},
      {"a folder", nullptr, nullptr, folder, true,
       {folder + ": " + std::strerror(folderError), folder + " names no session that can be used; no letter has a session"}},
      {"a misspelt section", nullptr, "[sesions]\nA=demo\n[other]\n", path_, false,
       {path_ + ": no [sessions] section (there is [sesions] [other])",
        path_ + " names no session that can be used; no letter has a session"}},
      {"an empty section", nullptr, "[sessions]\n; nothing\n", path_, false,
       {path_ + " names no session that can be used; no letter has a session"}},
      {"only wrong entries", nullptr, "[sessions]\nB\n", path_, true,
       {path_ + " line 2: \"B\" is not an entry of the form LETTER = BACKEND ARGUMENTS",
        path_ + " names no session that can be used; no letter has a session"}},
  };
  for (const Case& c : cases) {
    std::remove(path_.c_str());
    if (c.ini) WriteIni(c.ini);
    Config config = LoadConfig(c.sessions, c.path, c.named);
    EXPECT_EQ(Type(config, 'A'), "-") << c.name;
    EXPECT_EQ(Type(config, 'Q'), "-") << c.name;
    EXPECT_EQ(config.problems, c.problems) << c.name;
  }
}

TEST_F(LoadConfigTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  WriteIni("\xEF\xBB\xBF[sessions]\r\nA = demo delay=1\r\n");
  Config config = LoadConfig(nullptr, path_);
  EXPECT_EQ(Type(config, 'A'), "demo delay=1");
  EXPECT_TRUE(config.problems.empty());
}

TEST_F(LoadConfigTest, AFileLargerThanAnyConfigurationIsNotRead) {
  WriteIni("[sessions]\nA=demo\n");
  std::filesystem::resize_file(path_, kMaxIniSize + 1);
  Config large = LoadConfig(nullptr, path_);
  EXPECT_EQ(Type(large, 'A'), "-");
  ASSERT_EQ(large.problems.size(), 2u);
  EXPECT_EQ(large.problems[0], path_ + ": larger than 1024 KB, not read");
}

#ifndef _WIN32
TEST(LoadConfig, AnEndlessFileIsReadNoFurtherThanTheLimit) {
  Config config = LoadConfig(nullptr, "/dev/zero", true);
  EXPECT_EQ(Type(config, 'A'), "-");
  ASSERT_FALSE(config.problems.empty());
  EXPECT_EQ(config.problems[0], "/dev/zero: larger than 1024 KB, not read");
}
#endif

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
