// drovik-run for CI: several scripts in one call, each against fresh
// sessions, with --junit and --timeout; the report read back by junitparser,
// the library CI tools merge such reports with.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drovik_run_tool.h"

namespace {

namespace fs = std::filesystem;
using drovik_run_test::Result;
using drovik_run_test::Shell;

// drovik-run with the sessions and arguments; standard error is dropped.
Result DrovikRun(const std::string& sessions, const std::string& arguments) {
  return drovik_run_test::RunTool(sessions, arguments, "2>/dev/null");
}

// In the build folder, not a temporary folder that other checkouts' runs share.
fs::path Dir() { return fs::path(TESSARIN_BINARY_DIR) / "test-files" / "drovik-run-junit"; }

std::string WriteScript(const std::string& name, std::initializer_list<const char*> lines) {
  return drovik_run_test::WriteScript(Dir(), name, lines);
}

// The value of "key" in one JSON line of read_junit.py: a string decoded to
// UTF-8, or the text of a number; "results" gives the first result's object.
std::string Json(const std::string& line, const std::string& key) {
  std::size_t at = line.find("\"" + key + "\": ");
  if (at == std::string::npos) return "<missing " + key + ">";
  at += key.size() + 4;
  if (line[at] != '"') return line.substr(at, line.find_first_of(",}", at) - at);
  std::string value;
  for (++at; at < line.size() && line[at] != '"'; ++at) {
    if (line[at] != '\\') {
      value += line[at];
      continue;
    }
    const char c = line[++at];
    if (c == 'n') value += '\n';
    else if (c == 't') value += '\t';
    else if (c == 'r') value += '\r';
    else if (c != 'u') value += c;
    else {
      const unsigned code = std::stoul(line.substr(at + 1, 4), nullptr, 16);
      at += 4;
      if (code < 0x80) value += static_cast<char>(code);
      else if (code < 0x800) value += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
      else
        value += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                  static_cast<char>(0x80 | (code & 0x3F))};
    }
  }
  return value;
}

// The report as junitparser reads it: the suite's line, then one line a case.
std::vector<std::string> ReadReport(const std::string& path) {
  Result read = Shell("/usr/bin/python3 '" TESSARIN_SOURCE_DIR "/tests/drovik_run/read_junit.py' '" + path + "' 2>&1");
  EXPECT_EQ(read.status, 0) << read.output;
  std::vector<std::string> lines;
  std::istringstream in(read.output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double Seconds(const std::string& line) { return std::stod(Json(line, "time")); }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DrovikRunJUnit, PassedFailedAndTimedOutScriptsInOneReport) {
  // A logs on at once; B never answers an attention key.
  const std::string sessions = "A=demo delay=0;B=demo delay=86400000";
  const std::string logon = WriteScript("logon.hcs", {"connect \"A\"", "setparms \"TWAIT AUTORESET\"", "wait",
                                                      "sendkey \"demo@Tsecret@E\"", "wait", "search \"LOGON COMPLETE\"",
                                                      "if ret = 0 goto BAD", "display \"logged on\"", "goto DONE",
                                                      "BAD:", "goto NOWHERE", "DONE:"});
  // Passes only when its session has not been logged on by the script before.
  const std::string fresh = WriteScript("fresh.hcs", {"connect \"A\"", "setparms \"TWAIT AUTORESET\"", "wait",
                                                      "search \"SCREEN LOGON\"", "if ret = 0 goto BAD",
                                                      "display \"fresh\"", "goto DONE", "BAD:", "goto NOWHERE", "DONE:"});
  const std::string fails =
      WriteScript("fails.hcs", {"connect \"A\"", "copyps", "display \"<&>'\xE9\x01\"", "sendkey", "display \"no\""});
  const std::string noSession = WriteScript("nosession.hcs", {"connect \"C\""});
  const std::string waitFor = WriteScript("waitfor.hcs", {"connect \"B\"", "sendkey \"@E\"", "LOOP:",
                                                          "search \"READY\"", "if ret = 0 goto LOOP"});
  const std::string blocked =
      WriteScript("blocked.hcs", {"connect \"B\"", "setparms \"LWAIT\"", "sendkey \"@E\"", "wait", "display \"no\""});
  const std::string missing = (Dir() / "missing.hcs").string();
  const std::string report = (Dir() / "report.xml").string();

  Result run = DrovikRun(sessions, "--junit '" + report + "' --timeout 1 '" + logon + "' '" + fresh + "' '" + fails +
                                       "' '" + noSession + "' '" + waitFor + "' '" + blocked + "' '" + missing + "'");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> r = ReadReport(report);
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(Json(r[0], "suite"), "drovik-run");
  EXPECT_EQ(Json(r[0], "tests"), "7");
  EXPECT_EQ(Json(r[0], "failures"), "4");
  EXPECT_EQ(Json(r[0], "errors"), "1");
  double sum = 0;
  for (std::size_t i = 1; i < r.size(); ++i) {
    EXPECT_EQ(Json(r[i], "classname"), "drovik-run");
    sum += Seconds(r[i]);
  }
  EXPECT_NEAR(Seconds(r[0]), sum, 0.01);

  // Passed, each against a session of its own.
  EXPECT_EQ(Json(r[1], "case"), logon);
  EXPECT_EQ(Json(r[2], "case"), fresh);
  for (const std::string& c : {r[1], r[2]}) {
    EXPECT_TRUE(Has(c, "\"results\": []")) << c;
    EXPECT_LT(Seconds(c), 1.0);
  }
  EXPECT_TRUE(Has(Json(r[1], "out"), "\n         logged on\n"));
  EXPECT_TRUE(Has(Json(r[2], "out"), "\n         fresh\n"));

  // Ended by an error: the message box, the line, the history and the screen.
  EXPECT_EQ(Json(r[3], "kind"), "Failure");
  EXPECT_EQ(Json(r[3], "type"), "error");
  EXPECT_EQ(Json(r[3], "message"), "Error encountered.  Execution of command script terminated.");
  const std::string history =
      " Command => connect \"A\"\n Command => copyps\n Command => display \"<&>'\xC3\xA9\xEF\xBF\xBD\"\n"
      "         <&>'\xC3\xA9\xEF\xBF\xBD\n";
  EXPECT_EQ(Json(r[3], "out"), history +
                                   "+ Korvane 3270 HLLAPI Tessarin\n"
                                   "| Error encountered.  Execution of command script terminated.\n"
                                   " Command => sendkey\n");
  const std::string text = Json(r[3], "text");
  EXPECT_TRUE(text.starts_with("Line 4: sendkey\nKorvane 3270 HLLAPI Tessarin: Error encountered.")) << text;
  EXPECT_TRUE(Has(text, "Last lines of the history:\n   Command => connect \"A\"\n   Command => copyps\n")) << text;
  EXPECT_TRUE(Has(text, "\n   Command => sendkey\nPresentation space as last copied:\n"
                        "  |  COBBRET DEMONSTRATION HOST")) << text;

  EXPECT_EQ(Json(r[4], "message"), "Failed to connect to session.\nExecution terminated.");
  EXPECT_TRUE(Json(r[4], "text").starts_with("Line 1: connect \"C\"\n"));

  // Timed out: a WAIT FOR loop between two lines, a wait inside the library.
  EXPECT_EQ(Json(r[5], "kind"), "Failure");
  EXPECT_EQ(Json(r[5], "type"), "timeout");
  EXPECT_TRUE(Json(r[5], "message").starts_with("drovik-run: stopped after 1 s at line ")) << r[5];
  EXPECT_GE(Seconds(r[5]), 1.0);
  EXPECT_LT(Seconds(r[5]), 1.9);
  EXPECT_EQ(Json(r[6], "type"), "timeout");
  EXPECT_EQ(Json(r[6], "message"), "drovik-run: stopped after 1 s inside a call to the session library at line 4");
  EXPECT_TRUE(Json(r[6], "text").starts_with("Line 4: wait\n"));
  EXPECT_EQ(Json(r[6], "out"), " Command => connect \"B\"\n Command => setparms \"LWAIT\"\n Command => sendkey \"@E\"\n");
  EXPECT_GE(Seconds(r[6]), 1.0);
  EXPECT_LT(Seconds(r[6]), 3.0);

  EXPECT_EQ(Json(r[7], "kind"), "Error");
  EXPECT_EQ(Json(r[7], "message"), "drovik-run: cannot open " + missing + ": No such file or directory");
}

TEST(DrovikRunJUnit, StatusWhenAllPassAndArgumentsItRefuses) {
  // Names with markup characters, escaped in the report, and in UTF-8, as they are.
  const std::string a = WriteScript("a.hcs", {"++ctr"}), b = WriteScript("b&\"<.hcs", {"display \"b\""});
  const std::string utf8 = WriteScript("\xC3\xA9 \xC3\xBC.hcs", {"++ctr"});
  const std::string report = (Dir() / "all.xml").string();
  EXPECT_EQ(DrovikRun("*=demo", "--junit '" + report + "' '" + a + "' '" + b + "' '" + utf8 + "'").status, 0);
  const std::vector<std::string> r = ReadReport(report);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(Json(r[0], "failures"), "0");
  EXPECT_EQ(Json(r[2], "case"), b);
  EXPECT_EQ(Json(r[3], "case"), utf8);
  EXPECT_EQ(Json(r[2], "out"), " Command => display \"b\"\n         b\n");
  // Several scripts without a report: the histories one after another.
  EXPECT_EQ(DrovikRun("*=demo", "'" + a + "' '" + b + "'").output,
            " Command => ++ctr\n Command => display \"b\"\n         b\n");

  // Timeouts are decimal; an option's value that looks like an option is
  // one whose value was forgotten.
  EXPECT_EQ(DrovikRun("*=demo", "--timeout 2.5 '" + a + "' '" + b + "'").status, 0);
  const std::string ab = " '" + a + "' '" + b + "'";
  for (const std::string& arguments :
       {"--timeout 0 '" + a + "'", "--timeout x '" + a + "'", "--junit '" + report + "'",
        "--junit '" + a + "'" + ab, "--frobnicate" + ab, "--junit --timeout 1" + ab, "--timeout 0x10" + ab,
        "--timeout 1e1" + ab, "--timeout ' 5'" + ab, "--timeout 5." + ab, "--timeout -1" + ab,
        "--timeout --junit '" + report + "'" + ab})
    EXPECT_EQ(DrovikRun("*=demo", arguments).status, 2) << arguments;
  EXPECT_FALSE(fs::exists("--timeout"));
  // The script named as the report is still there.
  std::ifstream script(a, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(script), {}), "++ctr\r\n");
}

// The first child process of pid; 0 when it has none.
pid_t FirstChild(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  pid_t child = 0;
  in >> child;
  return child;
}

// Stopped by a signal, drovik-run ends the script it runs, writes the
// report of what finished with the interrupted script as an error, and ends
// with the signal.
TEST(DrovikRunJUnit, EndingDrovikRunEndsTheScriptItRunsAndReportsWhatFinished) {
  // Orphans come to this process, so that the script's process can be waited for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const std::string quick = WriteScript("quick.hcs", {"++ctr"});
  const std::string blocked =
      WriteScript("blocked_by_signal.hcs", {"connect \"B\"", "setparms \"LWAIT\"", "sendkey \"@E\"", "wait"});
  const std::string report = (Dir() / "stopped.xml").string();
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    fs::remove(report);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t tool = fork();
    if (tool == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      setenv("COBBRET_SESSIONS", "B=demo delay=86400000", 1);
      setenv("COBBRET_INI", "/nonexistent", 1);
      execl(TESSARIN_BINARY_DIR "/bin/drovik-run", "drovik-run", "--junit", report.c_str(), "--timeout", "60",
            quick.c_str(), blocked.c_str(), blocked.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    // Once the key is sent, the script waits inside the library for an answer that never comes.
    std::string seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (seen.find("sendkey") == std::string::npos && std::chrono::steady_clock::now() < until) {
      pollfd p{out[0], POLLIN, 0};
      char buffer[256];
      ssize_t n = poll(&p, 1, 100) > 0 ? read(out[0], buffer, sizeof buffer) : 0;
      if (n > 0) seen.append(buffer, static_cast<std::size_t>(n));
    }
    const pid_t run = FirstChild(tool);
    ASSERT_GT(run, 0) << seen;
    usleep(200000);  // into the wait of line 4
    kill(tool, signal);
    int status = 0;
    waitpid(tool, &status, 0);
    close(out[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
    // The script's process ended before drovik-run (which waited for it),
    // or ends with it and comes here to be reaped.
    bool ended = false;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !ended && std::chrono::steady_clock::now() < end; usleep(10000))
      ended = waitpid(run, &status, WNOHANG) == run || (kill(run, 0) != 0 && errno == ESRCH);
    if (!ended) kill(run, SIGKILL);
    EXPECT_TRUE(ended) << strsignal(signal);

    const std::vector<std::string> r = ReadReport(report);
    ASSERT_EQ(r.size(), 3u) << strsignal(signal);
    EXPECT_EQ(Json(r[0], "errors"), "1");
    EXPECT_TRUE(Has(r[1], "\"results\": []")) << r[1];
    EXPECT_EQ(Json(r[2], "kind"), "Error");
    EXPECT_EQ(Json(r[2], "type"), "interrupted");
    EXPECT_EQ(Json(r[2], "message"), "drovik-run: stopped by signal " + std::to_string(signal) + " (" +
                                         strsignal(signal) + ") at line 4");
    EXPECT_EQ(Json(r[2], "out"), " Command => connect \"B\"\n Command => setparms \"LWAIT\"\n Command => sendkey \"@E\"\n");
  }
}

// A run that prints for long keeps its first and last lines in the report,
// and a line that says how many lay between.
TEST(DrovikRunJUnit, ALongHistoryKeepsItsStartAndEnd) {
  const std::string chatty = WriteScript("chatty.hcs", {"setctr 0", "LOOP:", "++ctr", "display \"chatty\"",
                                                        "if ctr < 30000 goto LOOP", "display \"the last line\""});
  const std::string report = (Dir() / "chatty.xml").string();
  const std::string history = (Dir() / "chatty.out").string();
  ASSERT_EQ(drovik_run_test::RunTool("*=demo", "--junit '" + report + "' '" + chatty + "' '" + chatty + "'",
                                     ">'" + history + "' 2>/dev/null")
                .status,
            0);
  std::ifstream printed(history);
  std::size_t lines = 0;
  for (std::string line; std::getline(printed, line);) ++lines;
  ASSERT_GT(fs::file_size(history), 8u << 20 >> 1);  // two histories each longer than what is kept

  const std::vector<std::string> r = ReadReport(report);
  ASSERT_EQ(r.size(), 3u);
  const std::string out = Json(r[2], "out");
  EXPECT_LE(out.size(), (2u << 20) + 64);  // a MB of each end and the line between
  EXPECT_TRUE(out.starts_with(" Command => setctr 0\n Command => LOOP:\n Command => ++ctr\n")) << out.substr(0, 200);
  EXPECT_TRUE(out.ends_with(" Command => display \"the last line\"\n         the last line\n"));
  const std::size_t marker = out.find("[drovik-run: ");
  ASSERT_NE(marker, std::string::npos);
  const std::size_t leftOut = std::stoul(out.substr(marker + 13));
  EXPECT_TRUE(out.substr(marker).starts_with("[drovik-run: " + std::to_string(leftOut) +
                                             " lines of the history left out]\n"));
  // Every line of the history is either kept or counted.
  const std::size_t kept = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) - 1;
  EXPECT_EQ(kept + leftOut, lines / 2);
}

// A reader of standard output that goes away does not end the run: every
// script runs, the report is written and the exit status says the history
// was lost.
TEST(DrovikRunJUnit, AReaderThatGoesAwayLeavesTheReportWhole) {
  const std::string chatty = WriteScript("chatty_pipe.hcs", {"setctr 0", "LOOP:", "++ctr", "display \"chatty\"",
                                                             "if ctr < 3000 goto LOOP"});
  const std::string after = WriteScript("after.hcs", {"display \"after\""});
  const std::string report = (Dir() / "pipe.xml").string();
  const std::string errors = (Dir() / "pipe.err").string();
  fs::remove(report);
  Result run = Shell("/bin/bash -c \"COBBRET_SESSIONS='*=demo' COBBRET_INI=/nonexistent '" TESSARIN_BINARY_DIR
                     "/bin/drovik-run' --junit '" + report + "' '" + chatty + "' '" + after + "' 2>'" + errors +
                     "' | head -c 1 >/dev/null; echo \\${PIPESTATUS[0]}\"");
  EXPECT_EQ(run.output, "3\n");
  std::ifstream err(errors);
  const std::string message{std::istreambuf_iterator<char>(err), {}};
  EXPECT_TRUE(Has(message, "drovik-run: cannot write the history to standard output: Broken pipe\n")) << message;
  const std::vector<std::string> r = ReadReport(report);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Json(r[2], "out"), " Command => display \"after\"\n         after\n");
}

}  // namespace
