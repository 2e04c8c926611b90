// The command-line formatter: the same output as the golden file, and exit
// codes and messages for the ways a run can fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

const std::string kTool = std::string(TESSARIN_BINARY_DIR) + "/bin/pellucor";
const std::string kData = std::string(TESSARIN_SOURCE_DIR) + "/tests/data/formatter/";

struct ToolRun {
  int code;
  std::string out;
};

// Runs the tool through the shell; standard error joins standard output.
ToolRun Pellucor(const std::string& args) {
  std::string cmd = "'" + kTool + "' " + args + " 2>&1";
  ToolRun run{-1, ""};
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
  int status = pclose(p);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The output without its date line (the second 80-byte line).
std::string WithoutDate(const std::string& fmt) { return fmt.size() < 160 ? fmt : fmt.substr(0, 80) + fmt.substr(160); }

std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

TEST(PellucorTool, WritesTheGoldenOutputToAFileOrStandardOutput) {
  const std::string golden = ReadFile(kData + "golden.FMT");
  const std::string out = TempPath("pellucor_tool.FMT");
  ToolRun toFile = Pellucor("'" + kData + "golden.RAW' '" + out + "'");
  ASSERT_EQ(toFile.code, 0) << toFile.out;
  EXPECT_EQ(toFile.out, "");
  const std::string written = ReadFile(out);
  EXPECT_EQ(WithoutDate(written), WithoutDate(golden));
  EXPECT_TRUE(std::regex_match(written.substr(80, 26), std::regex("\n Date: \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\n")));

  ToolRun toStdout = Pellucor("- - < '" + kData + "golden.RAW'");
  ASSERT_EQ(toStdout.code, 0);
  EXPECT_EQ(WithoutDate(toStdout.out), WithoutDate(golden));
  std::remove(out.c_str());
}

TEST(PellucorTool, FailuresExitNonZeroWithAMessage) {
  EXPECT_EQ(Pellucor("").code, 2);
  ToolRun missing = Pellucor("/nonexistent/x.RAW -");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.out.find("cannot open /nonexistent/x.RAW"), std::string::npos);
  ToolRun full = Pellucor("'" + kData + "golden.RAW' /dev/full");
  EXPECT_EQ(full.code, 1);
  EXPECT_NE(full.out.find("could not be written"), std::string::npos) << full.out;
}

TEST(PellucorTool, DumpCutInsideARecordFormatsWhatItHasAndWarns) {
  const std::string raw = ReadFile(kData + "golden.RAW");
  const std::string cut = TempPath("pellucor_cut.RAW");
  std::ofstream(cut, std::ios::binary) << raw.substr(0, 100);
  ToolRun run = Pellucor("'" + cut + "' /dev/null");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("ends inside a record"), std::string::npos);
  std::remove(cut.c_str());
}

}  // namespace
