// drovik-run across processes and machines: --jobs runs several scripts at
// once with histories and report as one at a time gives them, --shard
// splits a suite over the jobs of a CI matrix, and their reports merged by
// junitparser are the one-machine report.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "drovik_run_tool.h"
#include "shard.h"

namespace {

namespace fs = std::filesystem;
using drovik_run::ParseShard;
using drovik_run::Shard;
using drovik_run::ShardOf;
using drovik_run_test::Result;

// A folder for each test in the build folder: the tests run side by side
// (as do other checkouts' runs), and one writing its scripts must not
// rewrite those another is running.
fs::path Dir() {
  return fs::path(TESSARIN_BINARY_DIR) / "test-files" / "drovik-run-scale-out" /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::string Quoted(const std::vector<std::string>& scripts) {
  std::string text;
  for (const std::string& s : scripts) text += " '" + s + "'";
  return text;
}

// Sessions that answer after different times, so that scripts run at once
// end in another order than they were given.
// D never answers.
const char* kSessions = "A=demo delay=0;B=demo delay=300;C=demo delay=600;D=demo delay=86400000";

// A few scripts that pass, fail or cannot start, on the quick and the slow sessions.
std::vector<std::string> Suite() {
  using drovik_run_test::WriteScript;
  std::vector<std::string> s;
  s.push_back(WriteScript(Dir(), "slow.hcs", {"connect \"C\"", "sendkey \"@E\"", "wait", "display \"slow\""}));
  s.push_back(WriteScript(Dir(), "quick.hcs", {"connect \"A\"", "sendkey \"@E\"", "wait", "display \"quick\""}));
  s.push_back(WriteScript(Dir(), "fails.hcs", {"connect \"B\"", "sendkey \"@E\"", "wait", "copyps", "sendkey"}));
  s.push_back((Dir() / "missing.hcs").string());
  s.push_back(WriteScript(Dir(), "middle.hcs", {"connect \"B\"", "setparms \"TWAIT AUTORESET\"", "wait",
                                                "search \"SCREEN LOGON\"", "display ret"}));
  s.push_back(WriteScript(Dir(), "last.hcs", {"display \"last\""}));
  return s;
}

// drovik-run with standard error joined to standard output when asked.
Result DrovikRun(const std::string& arguments, const std::string& redirections = "2>/dev/null") {
  return drovik_run_test::RunTool(kSessions, arguments, redirections);
}

// The report as junitparser reads it, times left out: the suites' lines
// and the cases' lines, one JSON object a line.
struct ReadReport {
  std::vector<std::string> suites, cases;
};

ReadReport Read(const std::string& path) {
  Result read = drovik_run_test::Shell("/usr/bin/python3 '" TESSARIN_SOURCE_DIR "/tests/drovik_run/read_junit.py' '" +
                                       path + "' 2>&1");
  EXPECT_EQ(read.status, 0) << read.output;
  ReadReport report;
  static const std::regex time("\"time\": [0-9.e+-]+");
  std::istringstream in(read.output);
  for (std::string line; std::getline(in, line);) {
    line = std::regex_replace(line, time, "\"time\": T");
    (line.starts_with("{\"suite\"") ? report.suites : report.cases).push_back(line);
  }
  return report;
}

TEST(DrovikRunShard, SlicesOfAListAreDisjointCoverItInOrderAndDifferByOneAtMost) {
  for (std::size_t m : {0u, 1u, 5u, 16u, 17u, 64u}) {
    std::vector<std::string> scripts;
    for (std::size_t i = 0; i < m; ++i) scripts.push_back("s" + std::to_string(i) + ".hcs");
    for (unsigned n : {1u, 2u, 3u, 4u, 7u, 20u}) {
      SCOPED_TRACE(std::to_string(m) + " scripts in " + std::to_string(n) + " slices");
      std::vector<std::string> joined;
      std::size_t smallest = m, largest = 0;
      for (unsigned k = 1; k <= n; ++k) {
        const std::vector<std::string> slice = ShardOf(scripts, Shard{k, n});
        EXPECT_EQ(slice, ShardOf(scripts, Shard{k, n}));
        joined.insert(joined.end(), slice.begin(), slice.end());
        smallest = std::min(smallest, slice.size());
        largest = std::max(largest, slice.size());
      }
      // Each script once, in the order of the list.
      EXPECT_EQ(joined, scripts);
      EXPECT_LE(largest - smallest, 1u);
    }
  }
}

TEST(DrovikRunShard, TakesKOfNAndNothingElse) {
  struct Case {
    const char* text;
    unsigned k, n;  // 0: refused
  };
  const Case cases[] = {{"1/1", 1, 1},       {"3/4", 3, 4},     {"10000/10000", 10000, 10000}, {"01/2", 1, 2},
                        {"0/3", 0, 0},       {"4/3", 0, 0},     {"1/0", 0, 0},                 {"/3", 0, 0},
                        {"1/", 0, 0},        {"1", 0, 0},       {"a/b", 0, 0},                 {"1/3x", 0, 0},
                        {" 1/3", 0, 0},      {"+1/3", 0, 0},    {"-1/3", 0, 0},                {"1/10001", 0, 0},
                        {"1//3", 0, 0},      {"1/2/3", 0, 0},   {"4294967297/4294967298", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    std::optional<Shard> shard = ParseShard(c.text);
    if (c.k == 0) {
      EXPECT_FALSE(shard) << c.text;
      continue;
    }
    ASSERT_TRUE(shard) << c.text;
    EXPECT_EQ(shard->k, c.k) << c.text;
    EXPECT_EQ(shard->n, c.n) << c.text;
  }
}

TEST(DrovikRunJobs, ScriptsAtOnceGiveTheHistoriesReportAndStatusOfOneAtATime) {
  std::vector<std::string> suite = Suite();
  // One that has to be stopped inside the library while the others run.
  suite.insert(suite.begin() + 1, drovik_run_test::WriteScript(Dir(), "blocked.hcs", {"connect \"D\"", "setparms \"LWAIT\"",
                                                                                     "sendkey \"@E\"", "wait"}));
  const std::string one = (Dir() / "jobs1.xml").string(), four = (Dir() / "jobs4.xml").string();
  Result sequential = DrovikRun("--timeout 1 --junit '" + one + "'" + Quoted(suite), "2>&1");
  Result parallel = DrovikRun("--jobs 4 --timeout 1 --junit '" + four + "'" + Quoted(suite), "2>&1");
  EXPECT_EQ(sequential.status, 1);
  EXPECT_EQ(parallel.status, 1);
  // Each history whole and in the order of the arguments, each followed by
  // its line on standard error; only the times differ.
  static const std::regex seconds("\\([0-9.]+ s\\)");
  EXPECT_EQ(std::regex_replace(parallel.output, seconds, "(T)"), std::regex_replace(sequential.output, seconds, "(T)"));
  EXPECT_NE(parallel.output.find(" Command => display \"slow\"\n         slow\ndrovik-run: " + suite[0] + ": passed"),
            std::string::npos)
      << parallel.output;
  const ReadReport a = Read(one), b = Read(four);
  EXPECT_EQ(b.suites, a.suites);
  EXPECT_EQ(b.cases, a.cases);
  ASSERT_EQ(b.cases.size(), suite.size());
  EXPECT_NE(b.cases[0].find("slow"), std::string::npos);
  EXPECT_NE(b.cases[1].find("stopped after 1 s inside a call to the session library at line 4"), std::string::npos)
      << b.cases[1];
}

TEST(DrovikRunShard, TheMergedReportsOfAMatrixAreTheReportOfOneMachine) {
  const std::vector<std::string> suite = Suite();
  const std::string whole = (Dir() / "whole.xml").string(), merged = (Dir() / "merged.xml").string();
  EXPECT_EQ(DrovikRun("--junit '" + whole + "'" + Quoted(suite)).status, 1);
  constexpr int kJobs = 4;
  // The slices: slow; quick, fails; missing; middle, last.
  const int status[kJobs] = {0, 1, 1, 0};
  std::string parts;
  for (int k = 1; k <= kJobs; ++k) {
    const std::string part = (Dir() / ("part" + std::to_string(k) + ".xml")).string();
    const std::string shard = std::to_string(k) + "/" + std::to_string(kJobs);
    Result run = DrovikRun("--jobs 2 --shard " + shard + " --junit '" + part + "'" + Quoted(suite));
    EXPECT_EQ(run.status, status[k - 1]) << shard;
    parts += " '" + part + "'";
  }
  Result merge = drovik_run_test::Shell("/usr/bin/python3 -m junitparser merge" + parts + " '" + merged + "' 2>&1");
  ASSERT_EQ(merge.status, 0) << merge.output;

  const ReadReport one = Read(whole), matrix = Read(merged);
  EXPECT_EQ(matrix.cases, one.cases);
  // A suite for each job (junitparser joins those of the same name, host
  // and time stamp into one): together they count what the one suite counts.
  static const std::regex counts(
      "\\{\"suite\": \"drovik-run\", \"tests\": ([0-9]+), \"failures\": ([0-9]+), \"errors\": ([0-9]+), ");
  auto total = [&](const std::vector<std::string>& suites) {
    int tests = 0, failures = 0, errors = 0;
    for (const std::string& s : suites) {
      std::smatch m;
      if (!std::regex_search(s, m, counts)) return "<unexpected suite " + s + ">";
      tests += std::stoi(m[1]);
      failures += std::stoi(m[2]);
      errors += std::stoi(m[3]);
    }
    return std::to_string(tests) + " tests, " + std::to_string(failures) + " failures, " + std::to_string(errors) +
           " errors";
  };
  EXPECT_EQ(total(one.suites), "6 tests, 1 failures, 1 errors");
  EXPECT_EQ(total(matrix.suites), total(one.suites));
  EXPECT_LE(matrix.suites.size(), static_cast<std::size_t>(kJobs));
}

TEST(DrovikRunShard, AnEmptySliceRunsNothingAndPasses) {
  const std::string script = drovik_run_test::WriteScript(Dir(), "alone.hcs", {"display \"alone\""});
  const std::string report = (Dir() / "empty.xml").string();
  // One script in three slices: the last slice holds it.
  Result run = DrovikRun("--shard 2/3 --junit '" + report + "' '" + script + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "");
  const ReadReport r = Read(report);
  ASSERT_EQ(r.suites.size(), 1u);
  EXPECT_NE(r.suites[0].find("\"tests\": 0"), std::string::npos) << r.suites[0];
  EXPECT_TRUE(r.cases.empty());
  EXPECT_EQ(DrovikRun("--shard 1/3 '" + script + "'").output, "");
  EXPECT_EQ(DrovikRun("--shard 3/3 '" + script + "'").output, " Command => display \"alone\"\n         alone\n");
}

TEST(DrovikRunJobs, CountsAndSlicesItRefuses) {
  const std::string a = drovik_run_test::WriteScript(Dir(), "refused.hcs", {"++ctr"});
  for (const char* options : {"--jobs 0", "--jobs 257", "--jobs x", "--jobs -1", "--jobs 1 --jobs 2", "--jobs",
                              "--shard 0/2", "--shard 3/2", "--shard 1/2/3", "--shard 1/2 --shard 2/2", "--shard"}) {
    Result run = DrovikRun(std::string(options) + " '" + a + "'", "2>&1");
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_NE(run.output.find("drovik-run"), std::string::npos) << options;
    EXPECT_EQ(run.output.find("Command =>"), std::string::npos) << options;
  }
}

}  // namespace
