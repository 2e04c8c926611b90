// drovik-run as a user runs it: whole scripts against the demo host, the
// printed history and message boxes, and the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drovik_run_tool.h"
#include "test_hosts.h"

namespace {

namespace fs = std::filesystem;
using drovik_run_test::Result;
using drovik_run_test::RunTool;

// Reads in binary so that line ends are compared as they are stored. A file that cannot be opened
// gives an empty string, which then shows up as a mismatch in the caller's comparison.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// In the build folder: several checkouts run these tests on one machine at
// once, and a shared temporary folder would let one read another's files.
fs::path Dir() { return fs::path(TESSARIN_BINARY_DIR) / "test-files" / "drovik-run-tests"; }

std::string WriteScript(const std::string& name, std::initializer_list<const char*> lines) {
  return drovik_run_test::WriteScript(Dir(), name, lines);
}

// A message box is printed as a "+ " line with its title and a "| " line for each line of its
// text. This is the title most boxes below carry; the one for duplicate labels has "CP" instead.
const char* kTitle = "+ Korvane 3270 HLLAPI Tessarin\n";

TEST(DrovikRun, TheDemoScriptRunsToItsEnd) {
  Result run = RunTool("*=demo delay=0", TESSARIN_SOURCE_DIR "/examples/demo.hcs");
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so a change to the demo script or to the form of the history
  // needs the stored file changed with it.
  EXPECT_EQ(run.output, ReadFile(TESSARIN_SOURCE_DIR "/tests/drovik_run/data/demo_no_delay.out"));
}

TEST(DrovikRun, TheDemoScriptWaitsForTheJobWithASlowerHost) {
  Result run = RunTool("*=demo delay=20 poll=5", TESSARIN_SOURCE_DIR "/examples/demo.hcs");
  EXPECT_EQ(run.status, 0);
  std::size_t polls = 0;
  // Stepping one past the start of each match keeps find from returning the same one again; the
  // loop ends when find gives npos.
  for (std::size_t at = 0; (at = run.output.find(" Command => search \"ENDED RC=0000\"", at)) != std::string::npos;
       ++at)
    ++polls;
  // How many searches fit into the host's delay depends on timing, so the test asks only for more
  // than one, not for an exact count.
  EXPECT_GT(polls, 1u);
  EXPECT_NE(run.output.find("  PS |  BATCH JOB DEMOJOB ENDED RC=0000\n"), std::string::npos);
  EXPECT_NE(run.output.find("         demo complete\n"), std::string::npos);
}

// The example that the editor's parameter dialogs build (a GUI test builds
// it again line for line).
TEST(DrovikRun, TheDialogsExampleRunsToItsEnd) {
  Result run = RunTool("*=demo delay=0", TESSARIN_SOURCE_DIR "/examples/dialogs.hcs");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("  PS | ACCOUNT 1234 FOUND\n"), std::string::npos);
  EXPECT_NE(run.output.find("         job ended\n"), std::string::npos);
  // The history line of a display command has a quote before its line end, so this text matches
  // only if the message was really displayed.
  EXPECT_EQ(run.output.find("no logon\n"), std::string::npos);
}

TEST(DrovikRun, ScriptsThatEndOrFail) {
  struct Case {
    const char* name;
    std::string script;
    const char* sessions;
    int status;
    std::string expected;  // the whole output
  } cases[] = {
      {"connect failed",
       WriteScript("nosess.hcs", {"connect \"B\"", "display \"not reached\""}),
       "A=demo", 1,
       std::string(kTitle) + "| Failed to connect to session.\n| Execution terminated.\n"
                             " Command => connect \"B\"\n"},
      {"syntax error",
       WriteScript("syntax.hcs", {"connect \"A\"", "sendkey", "wait"}),
       "*=demo", 1,
       std::string(" Command => connect \"A\"\n") + kTitle +
           "| Error encountered.  Execution of command script terminated.\n Command => sendkey\n"},
      {"duplicate labels",
       WriteScript("duplab.hcs", {"TWICE:", "display \"x\"", "TWICE: ++ctr"}),
       "*=demo", 1, "+ CP\n| Duplicate labels found.\n"},
      {"end",
       WriteScript("end.hcs", {"display \"before\"", "end", "display \"after\""}),
       "*=demo", 0,
       " Command => display \"before\"\n         before\n Command => end\n"},
      {"empty line",
       WriteScript("empty.hcs", {"++ctr", "", "  # spaced comment"}),
       "*=demo", 0, " Command => ++ctr\n Command =>  \n Command =>   # spaced comment\n"},
      {"jump to a missing label",
       WriteScript("nolabel.hcs", {"goto NOWHERE", "++ctr"}),
       "*=demo", 1,
       std::string(kTitle) + "| Error encountered.  Execution of command script terminated.\n"
                             " Command => goto NOWHERE\n"},
  };
  // A script that fails ends with status 1, one that reaches its end or an end command with 0. The
  // box comes before the history line of the command that raised it: in the syntax error case
  // connect is listed first, then the box, then sendkey.
  for (const Case& c : cases) {
    Result run = RunTool(c.sessions, c.script);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.output, c.expected) << c.name;
  }
}

TEST(DrovikRun, CannotStart) {
  // The shell takes redirections from left to right: standard error first gets the pipe, then
  // standard output alone goes to /dev/null. The other way round, both would be thrown away.
  Result missing = RunTool("*=demo", "/nonexistent/script.hcs", "2>&1 >/dev/null");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.output, "drovik-run: cannot open /nonexistent/script.hcs: No such file or directory\n");
  Result folder = RunTool("*=demo", "/tmp", "2>&1 >/dev/null");
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.output, "drovik-run: cannot open /tmp: Is a directory\n");
  EXPECT_EQ(RunTool("*=demo", "").status, 2);
  // A name longer than an 8.3 name still runs.
  std::string path = WriteScript("a-rather-long-script-name.hcs", {"++ctr"});
  Result run = RunTool("*=demo", "'" + path + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, " Command => ++ctr\n");
}

TEST(DrovikRun, UnusableSessionEntriesAreReportedOnceOnStandardError) {
  // Each letter is connected twice; connect goes on answering for it.
  std::string path = WriteScript("entries.hcs", {"connect \"A\"", "connect \"A\"", "connect \"B\"",
                                                 "connect \"B\"", "if ret = 9 goto done", "display \"not 9\"",
                                                 "done: end"});
  Result run = RunTool("A=nosuch;B=demo delay=x", path, "2>&1 >/dev/null");
  // An unusable entry does not end the script: connect returns 9 and the run goes on to status 0,
  // unlike the connect to an unlisted session above, which ends it with 1.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "cobbret: COBBRET_SESSIONS entry 1: \"nosuch\": no such backend (there are: demo s3270)\n"
            "cobbret: COBBRET_SESSIONS entry 2: \"demo delay=x\": delay takes a number of milliseconds from 0 to "
            "86400000 (a day), not \"x\"\n");
  // A second run keeps only standard output. Had the jump not been taken, "not 9" would appear in
  // the history line of the display command as well as in its message.
  EXPECT_EQ(RunTool("A=nosuch;B=demo delay=x", path, "2>/dev/null").output.find("not 9"), std::string::npos);
}

// A configuration that was asked for and cannot be used is reported, and a
// script against one of its letters fails instead of passing on a demo host.
TEST(DrovikRun, ABrokenConfigurationNeverServesADemoHost) {
  std::string path = WriteScript("broken_config.hcs", {"connect \"A\"", "display \"connected\""});
  struct Case {
    const char* sessions;  // with COBBRET_INI naming a file that is not there
    const char* reported;
  } const cases[] = {
      {"A demo", "cobbret: COBBRET_SESSIONS names no session that can be used; no letter has a session\n"},
      {"", "cobbret: /nonexistent names no session that can be used; no letter has a session\n"},
  };
  for (const Case& c : cases) {
    Result run = RunTool(c.sessions, path);
    EXPECT_EQ(run.status, 1) << c.sessions;
    EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("| Failed to connect to session.\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("connected\n"), std::string::npos) << run.output;
  }
}

TEST(DrovikRun, AHistoryThatCannotBeWrittenIsAnError) {
  const std::string demo = TESSARIN_SOURCE_DIR "/examples/demo.hcs";
  struct Case {
    const char* redirection;
    const char* reason;
  } cases[] = {
      {">/dev/full", "No space left on device"},
      {">&-", "Bad file descriptor"},
  };
  // On Linux /dev/full refuses each write as if the disk were full, and ">&-" starts the tool with
  // standard output closed, so the two cases reach the same status 3 with different system errors.
  for (const Case& c : cases) {
    // Standard error alone reaches the pipe.
    Result run = RunTool("*=demo delay=0", demo, std::string("2>&1 ") + c.redirection);
    EXPECT_EQ(run.status, 3) << c.redirection;
    EXPECT_EQ(run.output, std::string("drovik-run: cannot write the history to standard output: ") + c.reason + "\n")
        << c.redirection;
  }
}

// The executed lines of a run, without what they printed, and a loop's
// rounds taken as one: a real host takes a few searches to show its screen.
std::string CommandLines(const std::string& output, const std::string& loop) {
  std::istringstream in(output);
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (line.rfind(" Command => ", 0) == 0) lines += line + "\n";
  // Each step drops one of two adjacent rounds, so three rounds become two and then one. The loop
  // text must not be empty: it would be found at 0 forever and nothing would be erased.
  for (std::size_t at; (at = lines.find(loop + loop)) != std::string::npos;) lines.erase(at, loop.size());
  return lines;
}

TEST(DrovikRunOnARealHost, TheScriptTakesTheSameWayAsOnTheDemoHost) {
  if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
  test_hosts::Hercules host;
  ASSERT_TRUE(host.Ready()) << host.Log();
  const char* script = TESSARIN_SOURCE_DIR "/tests/drovik_run/data/both_hosts.hcs";
  Result demo = RunTool("A=demo delay=0", script);
  Result real = RunTool("A=s3270 host=" + host.Address() + " timeout=10", script);
  EXPECT_EQ(demo.status, 0);
  EXPECT_EQ(real.status, 0);
  EXPECT_NE(demo.output.find("         all return codes as expected\n"), std::string::npos) << demo.output;
  EXPECT_NE(real.output.find("         all return codes as expected\n"), std::string::npos) << real.output;
  // This must match the loop in both_hosts.hcs line for line. Otherwise no rounds are folded, and
  // the comparison fails as soon as the two hosts need a different number of searches.
  const std::string loop =
      " Command => FIRST:\n Command => ++ctr\n Command => if ctr > 500 goto BAD\n"
      " Command => search \"SCREEN\"\n Command => if ret = 0 goto FIRST\n";
  EXPECT_EQ(CommandLines(real.output, loop), CommandLines(demo.output, loop));
  // copystrg put the echo row over the first row of the earlier copyps.
  EXPECT_NE(real.output.find("  PS |   ECHO |a\\(b),c\n  PS |\n  PS |   NAME   ===>\n"), std::string::npos)
      << real.output;
}

// A session of cobbret.ini reaches the host, and the engine it started ends
// with the run, though the script never disconnects: the console is free
// for the next run.
TEST(DrovikRunOnARealHost, ASessionOfTheIniFileReachesTheHostAndItsEngineEndsWithTheRun) {
  if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
  test_hosts::Hercules host;
  ASSERT_TRUE(host.Ready()) << host.Log();
  test_hosts::NotedEngines engines;
  // Beside the noted engines, a folder of this run's own: another run's
  // file would name another engine and host.
  const fs::path ini = fs::path(engines.program()).parent_path() / "echo_host.ini";
  std::ofstream(ini, std::ios::binary) << "[sessions]\r\nA = s3270 host=" << host.Address()
                                       << " timeout=10 program=" << engines.program() << "\r\n";
  std::string script = WriteScript("ini_session.hcs", {"connect \"A\"", "if ret > 0 goto BAD", "setctr 0", "FIRST:",
                                                       "++ctr", "if ctr > 500 goto BAD", "search \"COBBRET ECHO HOST\"",
                                                       "if ret = 0 goto FIRST", "display \"reached\"", "end", "BAD:",
                                                       "display \"not reached\""});
  for (std::size_t round = 1; round <= 2; ++round) {
    Result run = drovik_run_test::Shell("env -u COBBRET_SESSIONS COBBRET_INI='" + ini.string() +
                                        "' '" TESSARIN_BINARY_DIR "/bin/drovik-run' " + script + " 2>&1");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("         reached\n"), std::string::npos) << run.output;
    ASSERT_EQ(engines.Pids().size(), round);
    EXPECT_FALSE(test_hosts::Exists(engines.Pids().back()));
  }
}

TEST(DrovikRunOnARealHost, AHostThatCannotBeReachedEndsTheRun) {
  if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
  std::string script = WriteScript("unreachable.hcs", {"connect \"A\"", "display \"not reached\""});
  std::string refused = "127.0.0.1:" + std::to_string(test_hosts::FreePort());
  // The first entry names a port with nobody listening, the second no host at all. The second is
  // spelled as a std::string because both elements of the list must have one type.
  for (const std::string& sessions : {"A=s3270 host=" + refused + " timeout=5", std::string("A=s3270")}) {
    Result run = RunTool(sessions, script);
    EXPECT_EQ(run.status, 1) << sessions;
    EXPECT_NE(run.output.find("| Failed to connect to session.\n| Execution terminated.\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("cobbret: session A: "), std::string::npos) << run.output;
    // This covers the history line of the display command too, so the script must have stopped at
    // connect.
    EXPECT_EQ(run.output.find("not reached"), std::string::npos);
  }
}

}  // namespace
