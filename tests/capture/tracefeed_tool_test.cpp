/*
 * Runs the built tracefeed program through the shell and checks its exit code, its error text and
 * the dump file it leaves. Exit code 0 means the dump was written, 2 that the arguments or the
 * records were refused, and 1 that the output could not be created or written. Paths mostly go
 * into the command lines unquoted, so the source, build and temporary folders must have names
 * without blanks or shell characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "shell.h"

namespace {

// The build must define both folder macros as string literals, since they are joined to the rest
// of the path by literal concatenation.
const std::string kTool = TESSARIN_BINARY_DIR "/bin/tracefeed";
const std::string kSample = TESSARIN_SOURCE_DIR "/tests/data/capture/sample_records.txt";

int RunTool(const std::string& args) {
  int status = std::system((kTool + " " + args + " 2>/dev/null").c_str());
  // A shell that did not exit normally gives -1, which matches no exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ToolRun {
  int code = -1;
  std::string err;  // standard error; standard output is left out
};

// Runs a shell command line in which TOOL stands for the tool.
ToolRun RunShell(std::string command) {
  // The search starts again from the beginning after each replacement, so the tool's own path must
  // not contain the word TOOL.
  for (std::size_t at; (at = command.find("TOOL")) != std::string::npos;) command.replace(at, 4, kTool);
  // The braces apply the redirections to the whole command line. Their order matters: standard
  // error first takes over the captured output, then standard output is discarded; the other way
  // round both would be lost.
  test_support::ShellRun run = test_support::RunShell("{ " + command + "; } 2>&1 >/dev/null");
  return ToolRun{run.status, run.output};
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
  // Ticks are little-endian at bytes 3 to 6 of each record. The left-out type 12 still uses one
  // up, so the third record has 0x20001 and the fourth 0x20003.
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

TEST(TracefeedTool, FailuresNameTheFileAndTheReason) {
  const std::string dir = ::testing::TempDir();
  const std::string out = dir + "tracefeed_unwritten.raw";
  // Each case fails at a different stage: reading a folder, creating the output over a folder,
  // writing to a device that is always full, and opening a missing file. The texts are compared
  // whole, so the system's error messages must be in English.
  struct Case {
    std::string command;
    int code;
    std::string err;
  } cases[] = {
      {"TOOL " + dir + " " + out, 2, "tracefeed: cannot read " + dir + ": Is a directory\n"},
      {"TOOL " + kSample + " " + dir, 1, "tracefeed: cannot create " + dir + ": Is a directory\n"},
      {"TOOL " + kSample + " /dev/full", 1, "tracefeed: cannot write /dev/full: No space left on device\n"},
      {"TOOL /no/such/records.txt " + out, 2, "tracefeed: cannot open /no/such/records.txt: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    ToolRun run = RunShell(c.command);
    EXPECT_EQ(run.code, c.code) << c.command;
    EXPECT_EQ(run.err, c.err) << c.command;
  }
  // Two of the cases name this output, and refused records must not leave a file behind.
  EXPECT_FALSE(std::ifstream(out).good());
}

TEST(TracefeedTool, TickTakesOnlyACountThatFitsThe32Bits) {
  const std::string out = ::testing::TempDir() + "tracefeed_tick.raw";
  // Several of these would pass a plain strtoull: it skips blanks, takes signs and negates modulo
  // 2^64, which turns -18446744069414584321 into 4294967295, a value that fits.
  for (const char* tick : {"-1", "-0", "-18446744069414584321", "4294967296", "0x100000000", " 5", "+5", "5x", "0x"}) {
    ToolRun run = RunShell("TOOL --tick '" + std::string(tick) + "' " + kSample + " " + out);
    EXPECT_EQ(run.code, 2) << tick;
    EXPECT_EQ(run.err, "tracefeed: --tick takes a tick count from 0 to 4294967295, not \"" + std::string(tick) + "\"\n");
  }
  // A leading zero does not mean octal: "010" is ten, as the base 10 in the comparison below
  // expects.
  for (const char* tick : {"0", "4294967295", "0xFFFFFFFF", "010"}) {
    EXPECT_EQ(RunShell("TOOL --tick " + std::string(tick) + " " + kSample + " " + out).code, 0) << tick;
    // The first queued record carries the tick.
    std::vector<unsigned char> dump = ReadFile(out);
    ASSERT_GT(dump.size(), 7u);
    // The top byte is widened before the shift, because 0xFF << 24 does not fit in an int.
    unsigned long first = dump[3] | dump[4] << 8 | dump[5] << 16 | static_cast<unsigned long>(dump[6]) << 24;
    EXPECT_EQ(first, std::stoul(tick, nullptr, tick[1] == 'x' ? 16 : 10)) << tick;
  }
  std::remove(out.c_str());
}

TEST(TracefeedTool, TheDumpAppearsWholeOrNotAtAllAndNeverOverItsRecords) {
  const std::string dir = ::testing::TempDir() + "tracefeed_whole/";
  // Leftovers of an interrupted run would upset the list of names checked at the end.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string records = dir + "records.txt";
  { std::ofstream(records) << "1 " << std::string(2000, 'F') << "\n"; }
  { std::ofstream(dir + "old.raw") << "a good old dump"; }
  std::filesystem::create_symlink("records.txt", dir + "link.txt");
  // A file size limit (512 or 1024 bytes) makes the write fail part way.
  ToolRun limited = RunShell("sh -c \"trap '' XFSZ; ulimit -f 1; exec TOOL " + records + " " + dir + "old.raw\"");
  // The ignored SIGXFSZ stays ignored across exec, so the tool gets an error from its write
  // instead of being killed by the signal.
  EXPECT_EQ(limited.code, 1);
  EXPECT_EQ(limited.err, "tracefeed: cannot write " + dir + "old.raw: File too large\n");
  // The same file under its own name, through a symbolic link and by a longer path; comparing the
  // path texts would catch only the first.
  for (const char* same : {"records.txt", "link.txt", "./records.txt"}) {
    ToolRun run = RunShell("TOOL " + records + " " + dir + same);
    EXPECT_EQ(run.code, 2) << same;
    EXPECT_NE(run.err.find("are the same file; the records are left as they are"), std::string::npos) << run.err;
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // Exactly these three names: neither the failed write nor the refused runs left a partial or
  // temporary file. They are sorted because directory order is unspecified.
  EXPECT_EQ(names, (std::vector<std::string>{"link.txt", "old.raw", "records.txt"}));
  std::vector<unsigned char> old = ReadFile(dir + "old.raw");
  EXPECT_EQ(std::string(old.begin(), old.end()), "a good old dump");
  // Two characters for the type and blank, 2000 digits and the newline make 2003.
  EXPECT_EQ(std::filesystem::file_size(records), 2003u);
  std::filesystem::remove_all(dir);
}
