// drovik-run for CI: several scripts in one call, each against fresh
// sessions, with --junit and --timeout; the report read back by junitparser,
// the library CI tools merge such reports with.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <cstdio>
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
  // A name with markup characters, escaped in the report.
  const std::string a = WriteScript("a.hcs", {"++ctr"}), b = WriteScript("b&\"<.hcs", {"display \"b\""});
  const std::string report = (Dir() / "all.xml").string();
  EXPECT_EQ(DrovikRun("*=demo", "--junit '" + report + "' '" + a + "' '" + b + "'").status, 0);
  const std::vector<std::string> r = ReadReport(report);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(Json(r[0], "failures"), "0");
  EXPECT_EQ(Json(r[2], "case"), b);
  EXPECT_EQ(Json(r[2], "out"), " Command => display \"b\"\n         b\n");
  // Several scripts without a report: the histories one after another.
  EXPECT_EQ(DrovikRun("*=demo", "'" + a + "' '" + b + "'").output,
            " Command => ++ctr\n Command => display \"b\"\n         b\n");

  for (const std::string& arguments : {"--timeout 0 '" + a + "'", "--timeout x '" + a + "'", "--junit '" + report + "'",
                                       "--junit '" + a + "' '" + a + "' '" + b + "'", "--frobnicate '" + a + "' '" + b + "'"})
    EXPECT_EQ(DrovikRun("*=demo", arguments).status, 2) << arguments;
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

TEST(DrovikRunJUnit, EndingDrovikRunEndsTheScriptItRuns) {
  // Orphans come to this process, so that the script's process can be waited for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const std::string blocked =
      WriteScript("blocked_by_signal.hcs", {"connect \"B\"", "setparms \"LWAIT\"", "sendkey \"@E\"", "wait"});
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t tool = fork();
  if (tool == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    setenv("COBBRET_SESSIONS", "B=demo delay=86400000", 1);
    setenv("COBBRET_INI", "/nonexistent", 1);
    execl(TESSARIN_BINARY_DIR "/bin/drovik-run", "drovik-run", "--timeout", "60", blocked.c_str(), blocked.c_str(),
          static_cast<char*>(nullptr));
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
  kill(tool, SIGTERM);
  int status = 0;
  waitpid(tool, &status, 0);
  close(out[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  // The script's process ends with drovik-run and comes here to be reaped.
  bool ended = false;
  for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       !ended && std::chrono::steady_clock::now() < end; usleep(10000))
    ended = waitpid(run, &status, WNOHANG) == run;
  if (!ended) kill(run, SIGKILL);
  EXPECT_TRUE(ended);
}

}  // namespace
