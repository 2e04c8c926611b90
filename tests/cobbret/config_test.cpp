// Session configuration: the INI file, the environment's list and the
// default of a demo session for every letter.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "backend_factory.h"
#include "config.h"

namespace cobbret {
namespace {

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
  EXPECT_EQ(Type(config, 'C'), "-");
  EXPECT_EQ(Type(config, 'D'), "-");
}

TEST(Config, SessionListWithAWildcard) {
  Config config = ParseSessionList("A=demo delay=0; *=demo delay=5;;junk");
  EXPECT_EQ(Type(config, 'a'), "demo delay=0");
  EXPECT_EQ(Type(config, 'Q'), "demo delay=5");
}

class LoadConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("cobbret-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
              ".ini"))
                .string();
  }
  void TearDown() override { std::remove(path_.c_str()); }
  void WriteIni(const char* text) { std::ofstream(path_) << text; }
  std::string path_;
};

TEST_F(LoadConfigTest, TheEnvironmentComesBeforeTheFileAndTheFileBeforeTheDefault) {
  WriteIni("[sessions]\nA=demo\n");
  EXPECT_EQ(Type(LoadConfig("B=demo", path_), 'A'), "-");
  EXPECT_EQ(Type(LoadConfig("", path_), 'A'), "demo");
  EXPECT_EQ(Type(LoadConfig(nullptr, path_), 'B'), "-");
  WriteIni("[sessions]\n; nothing\n");
  EXPECT_EQ(Type(LoadConfig(nullptr, path_), 'B'), "demo");
  EXPECT_EQ(Type(LoadConfig(nullptr, path_ + ".missing"), 'B'), "demo");
}

TEST(BackendFactory, MakesDemoHostsFromTheirArguments) {
  SteadyClock clock;
  BackendContext context{'A', clock, SystemPlatform()};
  EXPECT_NE(MakeBackend({"demo", ""}, context), nullptr);
  EXPECT_NE(MakeBackend({"demo", "job=10 delay=0"}, context), nullptr);
  for (const char* bad : {"delay", "delay=-1", "delay=5ms", "speed=3"})
    EXPECT_EQ(MakeBackend({"demo", bad}, context), nullptr) << bad;
  EXPECT_EQ(MakeBackend({"nonesuch", ""}, context), nullptr);
}

}  // namespace
}  // namespace cobbret
