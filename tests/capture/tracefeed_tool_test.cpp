#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const std::string kTool = TESSARIN_BINARY_DIR "/bin/tracefeed";
const std::string kSample = TESSARIN_SOURCE_DIR "/tests/data/capture/sample_records.txt";

int RunTool(const std::string& args) {
  int status = std::system((kTool + " " + args + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The sample's records with ticks counted from 0x1FFFF: type 12 left out,
// the walk ended by the type 0 record without data.
TEST(TracefeedTool, WritesTheSampleDump) {
  std::string out = ::testing::TempDir() + "tracefeed_sample.raw";
  ASSERT_EQ(RunTool("--tick 0x1FFFF " + kSample + " " + out), 0);
  std::vector<unsigned char> expected = {
      'R', 0x07, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x2D, 0x00, 0x00, 0x01, 0x6B, 0x80, 0x00,
      'S', 0x07, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x2D, 0x00, 0x00, 0x01, 0xEB, 0x80, 0x00,
      'R', 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 0xC1, 0xC2, 0xC3,
      'S', 0x02, 0x00, 0x03, 0x00, 0x02, 0x00, 0x01, 0x01, 0x02,
      'R', 0x02, 0x00, 0x04, 0x00, 0x02, 0x00, 0x02, 0xFF, 0xFE,
      'S', 0x04, 0x00, 0x05, 0x00, 0x02, 0x00, 0x02, 0x00, 0x01, 0x02, 0x03,
      0xFF};
  EXPECT_EQ(ReadFile(out), expected);
  std::remove(out.c_str());
}

TEST(TracefeedTool, ExitCodesTellBadInputFromAFailedWrite) {
  std::string bad = ::testing::TempDir() + "tracefeed_bad.txt";
  { std::ofstream(bad) << "1 00\n1 0\n"; }
  std::string out = ::testing::TempDir() + "tracefeed_unused.raw";
  struct Case {
    std::string args;
    int code;
  } cases[] = {
      {kSample, 2},                                   // no output named
      {"--tick " + kSample + " " + out, 2},           // --tick without a number
      {bad + " " + out, 2},                           // half a byte on line 2
      {"/no/such/records.txt " + out, 2},             //
      {kSample + " /no/such/folder/out.raw", 1},      //
  };
  for (const auto& c : cases) EXPECT_EQ(RunTool(c.args), c.code) << c.args;
  std::remove(bad.c_str());
}
