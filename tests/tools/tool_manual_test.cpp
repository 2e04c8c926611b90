// The native tools' --version and --help, and their manual pages: one
// source gives both the page and the help, so every option the help names
// is on the page, and the page renders without a complaint from man.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell.h"
#include "tessarin_version.h"

namespace {

namespace fs = std::filesystem;
using test_support::RunShell;

const char* kTools[] = {"drovik-run", "pellucor", "tracefeed"};

std::string Tool(const std::string& name) { return "'" TESSARIN_BINARY_DIR "/bin/" + name + "'"; }
std::string Page(const std::string& name) { return "'" TESSARIN_BINARY_DIR "/man/" + name + ".1'"; }

TEST(ToolManual, EveryToolTellsItsReleaseAndItsHelp) {
  for (const std::string name : kTools) {
    SCOPED_TRACE(name);
    auto version = RunShell(Tool(name) + " --version 2>&1");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, name + " (Tessarin) " TESSARIN_VERSION "\n");

    auto help = RunShell(Tool(name) + " --help 2>/dev/null");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.starts_with("usage: " + name + " ")) << help.output;
    EXPECT_NE(help.output.find("\nOptions:\n  --"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("\n  --help\n      prints this text.\n"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("\nExit status:\n"), std::string::npos) << help.output;

    // A command line it cannot take: the usage forms of the help, on standard error.
    auto wrong = RunShell(Tool(name) + " --frobnicate a b c 2>&1 >/dev/null");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(help.output.starts_with(wrong.output)) << wrong.output;
    EXPECT_TRUE(wrong.output.starts_with("usage: " + name + " ")) << wrong.output;

    // An answer that cannot be written is an error.
    auto full = RunShell(Tool(name) + " --help 2>&1 >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.output, name + ": cannot write to standard output: No space left on device\n");
  }
}

TEST(ToolManual, EveryPageRendersCleanlyWithEveryOptionOfTheHelp) {
  for (const std::string name : kTools) {
    SCOPED_TRACE(name);
    auto warnings = RunShell("LC_ALL=C MANWIDTH=100 man --warnings -l " + Page(name) + " 2>&1 >/dev/null");
    EXPECT_EQ(warnings.status, 0);
    EXPECT_EQ(warnings.output, "");
    auto page = RunShell("LC_ALL=C MANWIDTH=100 man -l " + Page(name) + " 2>/dev/null | col -b");
    EXPECT_EQ(page.status, 0);
    EXPECT_NE(page.output.find("NAME\n       " + name + " - "), std::string::npos) << page.output;
    EXPECT_NE(page.output.find("Tessarin " TESSARIN_VERSION), std::string::npos);

    auto help = RunShell(Tool(name) + " --help");
    std::istringstream lines(help.output);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("  --")) continue;
      ++options;
      // An option's tag stands on a line of its own, or before its text.
      const std::string tag = line.substr(2);
      EXPECT_NE(page.output.find("\n       " + tag), std::string::npos) << tag;
    }
    EXPECT_GE(options, 2);
  }
}

TEST(ToolManual, ASourceTheGeneratorCannotReadIsRefusedWithItsLine) {
  // In the build folder, not a temporary folder that other checkouts' runs share.
  const fs::path dir = fs::path(TESSARIN_BINARY_DIR) / "test-files" / "tool-manual-sources";
  fs::create_directories(dir);
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"tool\n\nSYNOPSIS\n  tool\n", "line 1: expected 'NAME - what it does'"},
      {"tool - x\n\nSYNOPSIS\n  tool\nDESCRIPTION\n   three\n", "line 6: indented by 3; expected 2, 4, or 6 and more under an item"},
      {"tool - x\n\nSYNOPSIS\n  tool\nDESCRIPTION\n  a\ttab\n", "line 6: a tab"},
      {"tool - x\n\nSYNOPSIS\n  tool \n", "line 4: blanks at the end"},
      {"tool - x\n\nSYNOPSIS\n  tool\n", "a SYNOPSIS and a DESCRIPTION section are needed"},
  };
  for (const Case& c : cases) {
    const fs::path source = dir / "bad.1.txt";
    std::ofstream(source, std::ios::binary) << c.source;
    auto run = RunShell("'" TESSARIN_PYTHON "' '" TESSARIN_SOURCE_DIR "/cmake/manual/make_manual.py' '" +
                        source.string() + "' 1.0 '" + (dir / "bad.1").string() + "' '" + (dir / "bad.h").string() +
                        "' 2>&1");
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_EQ(run.output, source.string() + ": " + c.error + "\n");
    EXPECT_FALSE(fs::exists(dir / "bad.h"));
  }
}

}  // namespace
