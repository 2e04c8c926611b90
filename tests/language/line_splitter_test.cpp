/*
 * Checks the splitting of a script line into a command token and its arguments, and then that such
 * a token finds its row in the command table. Comment lines, blank lines and bare labels yield no
 * command. The token is lowered in case because the table lookup compares exactly, while the
 * arguments keep their case and their leading space.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "command_table.h"
#include "line_splitter.h"

namespace {

// Token and arguments are compared only when a command is expected; otherwise they are
// placeholders.
struct SplitCase {
  const char* line;
  bool hasCommand;
  const char* token;
  const char* arguments;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, Splits) {
  const SplitCase& c = GetParam();
  runner::SplitLine s = runner::SplitScriptLine(c.line);
  EXPECT_EQ(s.hasCommand, c.hasCommand) << c.line;
  if (c.hasCommand) {
    EXPECT_STREQ(s.token, c.token) << c.line;
    EXPECT_STREQ(s.arguments, c.arguments) << c.line;
  }
}

// Comments are recognised before label prefixes are removed, so "start:#x" gives the token "#x".
// Prefixes are removed repeatedly, which takes "a:b:wait" down to "wait". A token ends at a space
// or after 20 characters; of the 26 letters, the last six go on as arguments with nothing lost.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTest,
    testing::Values(SplitCase{"", false, "", ""},                          // empty
                    SplitCase{"     ", false, "", ""},                     // spaces only
                    SplitCase{"# a comment", false, "", ""},               //
                    SplitCase{"   #indented comment", false, "", ""},      //
                    SplitCase{"start:", false, "", ""},                    // label only
                    SplitCase{"start:   ", false, "", ""},                 //
                    SplitCase{"connect \"A\"", true, "connect", " \"A\""},  //
                    SplitCase{"  CoNNeCT \"A\"", true, "connect", " \"A\""},
                    SplitCase{"\tconnect", true, "\tconnect", ""},                // a tab is no space
                    SplitCase{"start: sendkey \"x\"", true, "sendkey", " \"x\""},  // label prefix, space
                    SplitCase{"start:sendkey", true, "sendkey", ""},                // label prefix, no space
                    SplitCase{"a:b:wait", true, "wait", ""},                        // two prefixes
                    SplitCase{"start:#x", true, "#x", ""},                          // not a comment any more
                    SplitCase{"WAIT FOR \"READY\"", true, "wait", " FOR \"READY\""},
                    SplitCase{"abcdefghijklmnopqrstuvwxyz", true, "abcdefghijklmnopqrst", "uvwxyz"},
                    SplitCase{"++ctr", true, "++ctr", ""}));

// Runs both steps together. "WAIT FOR" splits at its space, so the token "wait" selects the
// command and FOR travels on with the arguments.
TEST(SplitTest, KeywordsMatchTheirCommands) {
  struct {
    const char* line;
    int code;
  } cases[] = {{"WAIT FOR \"X\"", runner::kWait}, {"Display ps", runner::kDisplay}, {"--CTR", runner::kDecCtr},
               {"QueryModel", runner::kQueryModel}};
  for (const auto& c : cases) {
    const runner::CommandRow* row = runner::FindCommand(runner::SplitScriptLine(c.line).token);
    // The row is dereferenced next, so a failed lookup has to end the test here.
    ASSERT_NE(row, nullptr) << c.line;
    EXPECT_EQ(row->code, c.code) << c.line;
  }
  // A 20-character token is no keyword, nor is "WAIT FOR" ever matched.
  EXPECT_EQ(runner::FindCommand(runner::SplitScriptLine("connectconnectconnec").token), nullptr);
  // The table does hold "WAIT FOR" in capitals, but the exact comparison keeps the lowered form
  // from matching it.
  EXPECT_EQ(runner::FindCommand("wait for"), nullptr);
}

}  // namespace
