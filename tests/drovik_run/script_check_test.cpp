// drovik-run --check: each planted problem reported as FILE:LINE: message,
// the shipped scripts clean, and scripts whose line ends a run would get
// wrong refused by a run, alone or under --junit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drovik_run_tool.h"

namespace {

namespace fs = std::filesystem;
using drovik_run_test::Result;
using drovik_run_test::RunTool;

fs::path Dir() { return fs::path(TESSARIN_BINARY_DIR) / "test-files" / "drovik-run-check"; }

// A script of exactly these bytes.
std::string WriteBytes(const std::string& name, const std::string& bytes) {
  fs::create_directories(Dir());
  const fs::path path = Dir() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

Result Check(const std::string& arguments, const std::string& redirections = "2>&1") {
  return RunTool("*=demo", "--check " + arguments, redirections);
}

struct Planted {
  const char* what;
  std::string script;  // CR LF line ends unless the case is about them
  std::vector<std::string> reported;  // each line after "FILE:"
};

TEST(DrovikRunCheck, EachPlantedProblemIsReportedAtItsLine) {
  const std::string longLine = "display \"" + std::string(250, 'x') + "\"";
  const Planted cases[] = {
      {"unknown keyword", "connect \"A\"\r\nsendkeys \"@E\"\r\n", {"2: unknown keyword \"sendkeys\""}},
      {"no quoted text", "wait\r\nsendkey @E\r\n", {"2: syntax error: \"sendkey\" cannot take \"@E\""}},
      {"if without its spaces", "if ret=0 goto A\r\nA:\r\n", {"1: syntax error: \"if\" cannot take \"ret=0 goto A\""}},
      {"copystrg without a position", "copystrg 5 chars\r\n", {"1: syntax error: \"copystrg\" cannot take \"5 chars\""}},
      {"display of nothing it knows", "display what\r\n", {"1: syntax error: \"display\" cannot take \"what\""}},
      {"sendkey with nothing", "sendkey\r\n", {"1: syntax error: \"sendkey\" needs arguments"}},
      {"goto to no label", "TOP:\r\ngoto top\r\ngoto BOTTOM\r\n", {"3: goto: label \"BOTTOM\" is not in the script"}},
      {"if to no label", "if ctr = 0 goto NONE\r\n", {"1: if: label \"NONE\" is not in the script"}},
      {"duplicate labels", "A:\r\nwait\r\nB:\r\nA: end\r\n", {"4: duplicate label \"A\" (first on line 1)"}},
      {"label indented", "  LOOP: wait\r\ngoto LOOP\r\n", {"1: label \"  LOOP\" is not in the first column; no goto or if can reach it", "2: goto: label \"LOOP\" is not in the script"}},
      {"label with a blank", "end it:\r\n", {"1: label \"end it\" holds a blank; no goto or if can reach it"}},
      {"label too long", "ABCDEFGHIJK:\r\n", {"1: label \"ABCDEFGHIJK\" is longer than 10 characters; the runner keeps only \"ABCDEFGHIJ\""}},
      {"line too long", "wait\r\n" + longLine + "\r\n", {"2: line longer than 253 characters; the runner cuts it there", "2: unknown keyword \"xxxxx\"\""}},
      {"text after the last CR LF", "wait\r\nwait\r\nend", {"3: the last line has no CR LF, so a run leaves it out"}},
      {"lines after the last CR LF", "wait\r\nwait\nend\n", {"2: the last 2 lines have no CR LF, so a run leaves them out"}},
      {"LF inside a line", "wait\nwait\r\n", {"1: lines end with LF only; scripts need CR LF line ends", "1: unknown keyword \"wait\\nwait\""}},
      {"LF line ends only", "connect \"A\"\nwait\nend\n", {"1: lines end with LF only; scripts need CR LF line ends"}},
  };
  for (const Planted& c : cases) {
    const std::string path = WriteBytes("planted.hcs", c.script);
    Result run = Check("'" + path + "'");
    EXPECT_EQ(run.status, 1) << c.what;
    std::string expected;
    for (const std::string& line : c.reported) expected += path + ":" + line + "\n";
    EXPECT_EQ(run.output, expected) << c.what;
  }
}

TEST(DrovikRunCheck, MoreLinesThanTheRunnerTakes) {
  std::string script;
  for (int i = 0; i < 32768; ++i) script += "++ctr\r\n";
  const std::string path = WriteBytes("huge.hcs", script);
  Result run = Check("'" + path + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, path + ":32768: the script has 32768 lines; the runner takes at most 32767\n");
}

// Examples, test data and fuzz seeds: every script the project ships.
TEST(DrovikRunCheck, EveryShippedScriptIsClean) {
  std::vector<std::string> scripts;
  for (const char* folder : {"examples", "tests", "fuzz/seeds"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TESSARIN_SOURCE_DIR) / folder))
      if (entry.path().extension() == ".hcs") scripts.push_back(entry.path().string());
  ASSERT_GE(scripts.size(), 3u);
  std::string arguments;
  for (const std::string& s : scripts) arguments += " '" + s + "'";
  Result run = Check(arguments);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

TEST(DrovikRunCheck, AFileThatCannotBeReadAndArgumentsItRefuses) {
  const std::string bad = WriteBytes("bad.hcs", "sendkeys \"x\"\r\n");
  Result run = Check("/nonexistent.hcs '" + bad + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "drovik-run: cannot read /nonexistent.hcs: No such file or directory\n" + bad +
                            ":1: unknown keyword \"sendkeys\"\n");
  EXPECT_EQ(Check("/tmp").output, "drovik-run: cannot read /tmp: Is a directory\n");
  for (const std::string& arguments : {std::string(""), "--junit x.xml '" + bad + "'"})
    EXPECT_EQ(Check(arguments, "2>/dev/null").status, 2) << arguments;
  // Nothing reaches standard output that can be lost.
  EXPECT_EQ(Check("'" + bad + "' >/dev/full").status, 3);
}

// A run refuses what its reader would get wrong: it would run nothing, or
// not all of it, and pass.
TEST(DrovikRunCheck, ARunRefusesScriptsWhoseLineEndsItWouldGetWrong) {
  struct Case {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"display \"one\"\ndisplay \"two\"\n", "lines end with LF only; scripts need CR LF line ends"},
      {"display \"kept\"\r\ndisplay \"dropped\"", "the last line has no CR LF, so a run leaves it out"},
  };
  for (const Case& c : cases) {
    const std::string path = WriteBytes("ends.hcs", c.bytes);
    Result run = RunTool("*=demo", "'" + path + "'");
    EXPECT_EQ(run.status, 2) << c.bytes;
    EXPECT_EQ(run.output, "drovik-run: " + path + ": " + c.message + "\n") << c.bytes;
  }
  // Under --junit it is a case that could not start, beside one that passed.
  const std::string lf = WriteBytes("lf.hcs", "display \"one\"\n");
  const std::string good = WriteBytes("good.hcs", "++ctr\r\n");
  const std::string report = (Dir() / "report.xml").string();
  Result run = RunTool("*=demo", "--junit '" + report + "' '" + lf + "' '" + good + "'", "2>/dev/null");
  EXPECT_EQ(run.status, 1);
  std::ifstream in(report);
  const std::string xml{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(xml.find("tests=\"2\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("errors=\"1\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<error message=\"drovik-run: " + lf + ": lines end with LF only; scripts need CR LF line ends\""),
            std::string::npos)
      << xml;
}

}  // namespace
