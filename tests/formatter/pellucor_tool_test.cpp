// The command-line formatter: the same output as the golden file, and exit
// codes and messages for the ways a run can fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "shell.h"

namespace {

namespace fs = std::filesystem;

// Callers put the path between single quotes inside a shell command, so it may hold blanks but not
// a single quote.
const std::string kTool = std::string(TESSARIN_BINARY_DIR) + "/bin/pellucor";
const std::string kData = std::string(TESSARIN_SOURCE_DIR) + "/tests/data/formatter/";

// Since out holds both streams, comparing it whole also shows that the tool said nothing else.
struct ToolRun {
  int code;
  std::string out;
};

// Runs the tool through the shell; standard error joins standard output.
// A command line of its own may take the place of the tool's.
ToolRun Pellucor(const std::string& args, const std::string& command = "") {
  // The redirection goes at the very end, so in a pipeline it covers the last command only, and
  // for a group in braces it covers the whole group. When command is given, args is ignored.
  test_support::ShellRun run = test_support::RunShell((command.empty() ? "'" + kTool + "' " + args : command) + " 2>&1");
  return ToolRun{run.status, run.output};
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The output without its date line (the second 80-byte line).
std::string WithoutDate(const std::string& fmt) { return fmt.size() < 160 ? fmt : fmt.substr(0, 80) + fmt.substr(160); }

// The folder is shared by tests that may run at the same time, so each caller picks a file name
// that no other test here uses.
std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

TEST(PellucorTool, WritesTheGoldenOutputToAFileOrStandardOutput) {
  const std::string golden = ReadFile(kData + "golden.FMT");
  const std::string out = TempPath("pellucor_tool.FMT");
  ToolRun toFile = Pellucor("'" + kData + "golden.RAW' '" + out + "'");
  ASSERT_EQ(toFile.code, 0) << toFile.out;
  EXPECT_EQ(toFile.out, "");
  const std::string written = ReadFile(out);
  EXPECT_EQ(WithoutDate(written), WithoutDate(golden));
  // The date line begins with a newline and its text ends with one: 1 + 7 for the label + 8 for
  // the date + 1 + 8 for the time + 1 makes the 26 bytes matched. The rest of the 80 bytes is not
  // looked at.
  EXPECT_TRUE(std::regex_match(written.substr(80, 26), std::regex("\n Date: \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\n")));

  ToolRun toStdout = Pellucor("- - < '" + kData + "golden.RAW'");
  ASSERT_EQ(toStdout.code, 0);
  // Messages would land in the same text as the formatted dump, so this also shows that a good run
  // prints none.
  EXPECT_EQ(WithoutDate(toStdout.out), WithoutDate(golden));
  std::remove(out.c_str());
}

TEST(PellucorTool, FailuresExitNonZeroWithAMessage) {
  // A command line that cannot be used gives 2, while a run that starts and then fails gives 1.
  EXPECT_EQ(Pellucor("").code, 2);
  ToolRun missing = Pellucor("/nonexistent/x.RAW -");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.out.find("cannot open /nonexistent/x.RAW"), std::string::npos);
  // On Linux, /dev/full can be opened but refuses every write for lack of space, so this reaches
  // the write failure and not the create failure tested next.
  ToolRun full = Pellucor("'" + kData + "golden.RAW' /dev/full");
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.out, "pellucor: cannot write /dev/full: No space left on device\n");
  ToolRun folder = Pellucor("'" + kData + "golden.RAW' /tmp");
  EXPECT_EQ(folder.code, 1);
  EXPECT_EQ(folder.out, "pellucor: cannot create /tmp: Is a directory\n");
}

// A folder of its own for each test, so that a left-over file shows.
class PellucorFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name is part of the folder, so tests running side by side cannot disturb each
    // other's listings.
    dir_ = fs::path(::testing::TempDir()) /
           ("pellucor-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached TearDown, and its leftovers would upset Names() and make
    // copy_file fail, since that does not overwrite by default.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy_file(kData + "golden.RAW", Path("dump.RAW"));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Hidden files are listed too, which is how a temporary file left behind is noticed. Directory
  // order is unspecified, so the names are sorted to compare with a fixed list.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(PellucorFiles, TheDumpItselfIsNeverTheOutput) {
  fs::create_hard_link(Path("dump.RAW"), Path("hard.RAW"));
  // The link's target is relative and is resolved from the link's own folder, not from the working
  // directory.
  fs::create_symlink("dump.RAW", Path("soft.RAW"));
  const std::string dump = "'" + Path("dump.RAW") + "'";
  // The same file is reached by its own name, by a path with a dot in it, by a hard link, by a
  // symbolic link, as redirected input and as redirected output. The last uses >> because the
  // shell would empty the dump with > before the tool even started.
  for (const std::string& args :
       {dump + " " + dump, dump + " '" + dir_.string() + "/./dump.RAW'", dump + " '" + Path("hard.RAW") + "'",
        dump + " '" + Path("soft.RAW") + "'", "- " + dump + " < " + dump, dump + " - >> " + dump}) {
    // The message goes to the pipe, never into the dump.
    ToolRun run = Pellucor("", "{ '" + kTool + "' " + args + "; }");
    EXPECT_EQ(run.code, 1) << args;
    EXPECT_NE(run.out.find("are the same file; the dump is left as it is\n"), std::string::npos) << run.out;
    // All the cases share one dump, so it is compared after each of them to tell which one changed
    // it.
    EXPECT_EQ(ReadFile(Path("dump.RAW")), ReadFile(kData + "golden.RAW")) << args;
  }
}

TEST_F(PellucorFiles, AFailedFormatLeavesNoPartOfItsOutput) {
  std::ofstream(Path("old.FMT")) << "a good old output\n";
  // A file size limit makes the write fail part way (EFBIG, not the signal).
  const std::string limited = "sh -c \"trap '' XFSZ; ulimit -f 1; exec '" + kTool + "' '" + Path("dump.RAW") + "' ";
  ToolRun fresh = Pellucor("", limited + "'" + Path("new.FMT") + "'\"");
  EXPECT_EQ(fresh.code, 1);
  EXPECT_EQ(fresh.out, "pellucor: cannot write " + Path("new.FMT") + ": File too large\n");
  ToolRun replacing = Pellucor("", limited + "'" + Path("old.FMT") + "'\"");
  EXPECT_EQ(replacing.code, 1);
  // A folder can be opened but not read, so this failure comes from the input side while the
  // target already exists.
  ToolRun unreadable = Pellucor("'" + dir_.string() + "' '" + Path("old.FMT") + "'");
  EXPECT_EQ(unreadable.code, 1);
  EXPECT_EQ(unreadable.out, "pellucor: cannot read " + dir_.string() + ": Is a directory\n");
  EXPECT_EQ(ReadFile(Path("old.FMT")), "a good old output\n");
  // The exact list rules out both a partial new.FMT and a temporary file from any of the three
  // runs.
  EXPECT_EQ(Names(), (std::vector<std::string>{"dump.RAW", "old.FMT"}));
}

TEST_F(PellucorFiles, AnOutputReplacesItsTargetWholeAndKeepsItsMode) {
  std::ofstream(Path("old.FMT")) << "a good old output\n";
  // Mode 0640 differs from the 0644 that a new file gets under the usual umask of 022, so a
  // replacement that did not copy the mode would show.
  fs::permissions(Path("old.FMT"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("old.FMT", Path("link.FMT"));
  ToolRun run = Pellucor("'" + Path("dump.RAW") + "' '" + Path("link.FMT") + "'");
  ASSERT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(WithoutDate(ReadFile(Path("old.FMT"))), WithoutDate(ReadFile(kData + "golden.FMT")));
  // The output must go through the link to old.FMT; replacing the link itself would leave old.FMT
  // with its old text.
  EXPECT_TRUE(fs::is_symlink(Path("link.FMT")));
  EXPECT_EQ(fs::status(Path("old.FMT")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), (std::vector<std::string>{"dump.RAW", "link.FMT", "old.FMT"}));
}

// A name as long as the folder takes leaves no room for a temporary name
// beside it: the same failure as a folder that may not be written, and one
// that holds for root too.
TEST_F(PellucorFiles, AnOutputWithNoRoomBesideItLeavesTheOldFileAsItWas) {
  // The name is 250 + 4 = 254 characters long, and the usual limit is 255, so a temporary name can
  // be only one character longer.
  const std::string name = std::string(250, 'o') + ".FMT";
  const std::string target = Path(name.c_str());
  std::ofstream(target) << "a good old output\n";
  for (const std::string& args : {"'" + Path("dump.RAW") + "' '" + target + "'",
                                  "--pcap '" + target + "' '" + Path("dump.RAW") + "'"}) {
    ToolRun run = Pellucor(args);
    EXPECT_EQ(run.code, 1) << args;
    EXPECT_EQ(run.out, "pellucor: cannot create " + target + ": File name too long\n") << args;
    EXPECT_EQ(ReadFile(target), "a good old output\n") << args;
    EXPECT_EQ(Names(), (std::vector<std::string>{"dump.RAW", name})) << args;
  }
}

// Started on a dump that never ends (a pipe held open), the run is stopped
// while its output is half written beside the target.
TEST_F(PellucorFiles, AnInterruptedRunRemovesItsPartOutputAndEndsWithTheSignal) {
  std::ofstream(Path("old.FMT")) << "a good old output\n";
  const std::string out = Path("old.FMT");
  // Each signal is tried with both kinds of output, and all six rounds use the same folder, so
  // every round must leave it as it found it.
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    for (bool pcap : {false, true}) {
      int feed[2];
      ASSERT_EQ(pipe(feed), 0);
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        dup2(feed[0], 0);
        close(feed[0]);
        close(feed[1]);
        // Ignored signals stay ignored through exec, as SIGHUP does under nohup, and the child
        // would then not die as the test expects.
        for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
        if (pcap)
          execl(kTool.c_str(), "pellucor", "--pcap", out.c_str(), "-", nullptr);
        else
          execl(kTool.c_str(), "pellucor", "-", out.c_str(), nullptr);
        // Reached only when execl fails. Unlike exit, _exit does not run the exit handlers or
        // flush the buffers copied from the test process.
        _exit(127);
      }
      close(feed[0]);
      const std::string dump = ReadFile(Path("dump.RAW"));
      // These 64 bytes are only the start of the dump and fit in the pipe without blocking. The
      // tool then waits for more input, which holds it in the middle of its run.
      ASSERT_EQ(write(feed[1], dump.data(), 64), 64);
      // Bounded wait for the hidden file beside the target.
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      // Two files are there from the start, so a third name means that the output has been begun.
      // The signal must not be sent before that.
      while (Names().size() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // This does not stop the test on failure, so the child is still killed and waited for below.
      EXPECT_EQ(Names().size(), 3u) << "no temporary file while running";
      kill(child, sig);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      // The write end stays open until the child is gone; closing it earlier would signal end of
      // input and let the run finish normally.
      close(feed[1]);
      // The child must really die of the signal; an ordinary exit, even with a code such as 128 +
      // sig, does not pass.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " pcap " << pcap << ": " << status;
      EXPECT_EQ(Names(), (std::vector<std::string>{"dump.RAW", "old.FMT"})) << sig << " pcap " << pcap;
      EXPECT_EQ(ReadFile(out), "a good old output\n");
    }
  }
}

// Standard input is read from where it stands: through a pipe, read only
// in order, and from a file another program has read part of already.
TEST(PellucorTool, StandardInputFromAPipeOrFromWhereTheFileStands) {
  const std::string golden = WithoutDate(ReadFile(kData + "golden.FMT"));
  ToolRun piped = Pellucor("", "cat '" + kData + "golden.RAW' | '" + kTool + "' - -");
  ASSERT_EQ(piped.code, 0);
  EXPECT_EQ(WithoutDate(piped.out), golden);

  const std::string shifted = TempPath("pellucor_shifted.RAW");
  std::ofstream(shifted, std::ios::binary) << "XYZ" << ReadFile(kData + "golden.RAW");
  // Both commands in the braces share one file offset, so head leaves it just after XYZ. A tool
  // that went back to the start of the file would read those three letters as part of the dump.
  ToolRun skipped = Pellucor("", "{ head -c 3 >/dev/null; '" + kTool + "' - -; } < '" + shifted + "'");
  ASSERT_EQ(skipped.code, 0);
  EXPECT_EQ(WithoutDate(skipped.out), golden);
  std::remove(shifted.c_str());
}

TEST(PellucorTool, DumpCutInsideARecordFormatsWhatItHasAndWarns) {
  const std::string raw = ReadFile(kData + "golden.RAW");
  const std::string cut = TempPath("pellucor_cut.RAW");
  std::ofstream(cut, std::ios::binary) << raw.substr(0, 100);
  ToolRun run = Pellucor("'" + cut + "' /dev/null");
  // A cut dump earns a warning, not a failure. The formatted text goes to /dev/null, so run.out
  // holds messages only.
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("ends inside a record"), std::string::npos);
  std::remove(cut.c_str());
}

TEST(PellucorTool, PcapExportTakesTheDayFromTheDumpFileAndCountsWhatHasNoFrame) {
  const std::string raw = TempPath("pellucor_dated.RAW"), pcap = TempPath("pellucor_dated.pcap");
  std::ofstream(raw, std::ios::binary) << ReadFile(kData + "golden.RAW");
  // The day is taken from the file's modification time, so this must come after the file is
  // written. TZ=UTC0 below keeps the day and the record times independent of the machine's time
  // zone.
  ASSERT_EQ(std::system(("touch -d '2024-03-09 12:00:00 UTC' '" + raw + "'").c_str()), 0);
  ToolRun run = Pellucor("", "TZ=UTC0 '" + kTool + "' --pcap '" + pcap + "' '" + raw + "'");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "pellucor: " + raw + ": no frames for 2 QEL records and 2 VPL records\n");
  // The first record, 131056 ticks after midnight: 2024-03-09 01:59:58 UTC.
  const std::string file = ReadFile(pcap);
  ASSERT_GT(file.size(), 28u);
  // This is the magic number of a capture file with microsecond times, stored low byte first.
  EXPECT_EQ(file.substr(0, 4), "\xD4\xC3\xB2\xA1");
  // The file header takes 24 bytes, and the first record opens with its seconds, low byte first:
  // 0x65EBC29E is 1709949598, which is midnight, 1709942400, plus 7198 seconds.
  EXPECT_EQ(file.substr(24, 4), "\x9E\xC2\xEB\x65");

  // From standard input, with the day given: a day later.
  ToolRun piped = Pellucor("", "TZ=UTC0 '" + kTool + "' --pcap '" + pcap + "' --date 2024-03-10 - < '" + raw + "'");
  EXPECT_EQ(piped.code, 0) << piped.out;
  const std::string nextDay = ReadFile(pcap);
  // 0x65ED141E is 1710035998, exactly 86400 seconds more than before.
  EXPECT_EQ(nextDay.substr(24, 4), "\x1E\x14\xED\x65");
  EXPECT_EQ(nextDay.size(), file.size());
  std::remove(raw.c_str());
  std::remove(pcap.c_str());
}

// A day whose records fall outside what a capture file holds: the first of
// 1970 east of Greenwich starts before 1970 in UTC.
TEST(PellucorTool, PcapTimesTheFileCannotHoldAreClampedWithAWarning) {
  const std::string pcap = TempPath("pellucor_clamped.pcap");
  // In a TZ value the sign is reversed, so XYZ-5 lies five hours east of Greenwich. The first
  // record, at 01:59:58 local time, falls at 20:59:58 UTC on 31 December 1969, 10802 seconds
  // before the epoch.
  ToolRun run = Pellucor("", "TZ=XYZ-5 '" + kTool + "' --pcap '" + pcap + "' --date 1970-01-01 '" + kData +
                                 "golden.RAW'");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("pellucor: " + pcap + ": "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" dated before 1970 or after 2106-02-07 06:28:15 UTC, which a capture file cannot hold, "
                         "carry the nearest time it can"),
            std::string::npos)
      << run.out;
  const std::string file = ReadFile(pcap);
  ASSERT_GT(file.size(), 28u);
  // The time is held at zero. The length is given because a plain literal of zero bytes would
  // convert to an empty string.
  EXPECT_EQ(file.substr(24, 4), std::string(4, '\0'));
  // The last day that --date accepts still ends before the 32-bit seconds run out in February
  // 2106, so no warning may appear.
  ToolRun inRange = Pellucor("", "TZ=UTC0 '" + kTool + "' --pcap '" + pcap + "' --date 2105-12-31 '" + kData +
                                     "golden.RAW'");
  EXPECT_EQ(inRange.code, 0);
  EXPECT_EQ(inRange.out.find("cannot hold"), std::string::npos) << inRange.out;
  std::remove(pcap.c_str());
}

TEST(PellucorTool, PcapExportFailures) {
  const std::string golden = "'" + kData + "golden.RAW'";
  // Each message is only a part of the expected output, so the text around it is free to differ.
  struct Case {
    std::string args;
    int code;
    const char* message;
  } cases[] = {
      {"--pcap x.pcap", 2, "usage:"},
      {"--pcap", 2, "usage:"},
      {"--pcap x.pcap --date 2024-02-30 " + golden, 2, "not a date (YYYY-MM-DD, 1970 to 2105): 2024-02-30"},
      {"--pcap x.pcap " + golden + " extra", 2, "usage:"},
      {"--pcap x.pcap /nonexistent/x.RAW", 1, "cannot open /nonexistent/x.RAW"},
      {"--pcap /nonexistent/x.pcap " + golden, 1, "cannot create /nonexistent/x.pcap"},
      {"--pcap /dev/full " + golden, 1, "cannot write /dev/full: No space left on device"},
      {"--pcap /tmp " + golden, 1, "cannot create /tmp: Is a directory"},
      {"--pcap " + golden + " " + golden, 1, "are the same file; the dump is left as it is"},
  };
  for (const Case& c : cases) {
    ToolRun run = Pellucor(c.args);
    EXPECT_EQ(run.code, c.code) << c.args;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << ": " << run.out;
  }
  const std::string cut = TempPath("pellucor_pcap_cut.RAW");
  std::ofstream(cut, std::ios::binary) << ReadFile(kData + "golden.RAW").substr(0, 100);
  // The output is a device here, not a regular file, and the cut dump still counts as a success.
  ToolRun run = Pellucor("--pcap /dev/null '" + cut + "'");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("the dump ends inside a record; it is exported as far as it goes"), std::string::npos);
  std::remove(cut.c_str());
}

}  // namespace
