/*
 * Checks how a script line becomes a library call and how the reply comes back into the runner.
 * The fake library answers from a queue of replies and records its calls, so a reply has to be
 * queued before the line is executed. The runner's ret travels both ways: it is handed over as the
 * return code on entry and receives the result. Lines with bad arguments must not reach the
 * library.
 */
#include <ostream>
#include <string>

#include "runner_fixture.h"

namespace {

struct BindingCase {
  const char* line;
  int retBefore;
  HllapiReply reply;
  // expected call
  int function;
  // Null where the data is the copy buffer, whose contents on entry are not checked.
  const char* data;
  int length;
  // The position if the line gives one, otherwise the value ret had before.
  int rcOnEntry;
  // expected outcome
  int result;
};

void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.line; }

// RunnerFixture is a fixture already, so the parameter is added through the interface class and
// not through TestWithParam.
class CallHllapiTest : public RunnerFixture, public testing::WithParamInterface<BindingCase> {};

TEST_P(CallHllapiTest, HandsOverAndTakesBack) {
  const BindingCase& c = GetParam();
  runner.ret = static_cast<std::int16_t>(c.retBefore);
  hllapi.replies.push_back(c.reply);
  EXPECT_EQ(Exec(c.line), c.result) << c.line;
  EXPECT_EQ(runner.ret, c.result) << c.line;
  // Ends the test unless there was exactly one call, since the first is read next.
  ASSERT_EQ(hllapi.calls.size(), 1u) << c.line;
  const HllapiCall& call = hllapi.calls[0];
  EXPECT_EQ(call.function, c.function) << c.line;
  if (c.data) {
    EXPECT_EQ(call.data, c.data) << c.line;
  }
  EXPECT_EQ(call.length, c.length) << c.line;
  EXPECT_EQ(call.returnCode, static_cast<std::uint16_t>(c.rcOnEntry)) << c.line;
}

// A reply holds the code first and then the length. Search takes its result from the length, so
// {0, 85} gives 85 and {0, 1} gives 1. No width is set here, so "cursor position 2, 1" is (2 - 1)
// * 0 + 1 = 1. Unreadable text behind the search string is no error: ret, 33 in that row, goes in
// as if no position had been given.
INSTANTIATE_TEST_SUITE_P(
    Commands, CallHllapiTest,
    testing::Values(
        BindingCase{"connect \"A\"", 7, {0}, 1, "A", 1, 7, 0},
        BindingCase{"connect \"Z\"", 0, {1}, 1, "Z", 1, 0, 1},
        BindingCase{"sendkey \"logon@E\" trailing ignored", 3, {5}, 3, "logon@E", 7, 3, 5},
        BindingCase{"setparms \"NOATTRB TWAIT\"", 0, {0}, 9, "NOATTRB TWAIT", 13, 0, 0},
        BindingCase{"disconnect extra", 4, {0}, 2, "", 0, 4, 0},
        BindingCase{"wait", 4, {4}, 4, "", 0, 4, 4},
        BindingCase{"reserve", 0, {0}, 11, "", 0, 0, 0},
        BindingCase{"release", 0, {9}, 12, "", 0, 0, 9},
        BindingCase{"querymodel", 0, {0}, 253, "", 0, 0, 0},
        // search: ret becomes what the library left in the length, its code is dropped
        BindingCase{"search \"READY\"", 12, {24, 0}, 6, "READY", 5, 12, 0},
        BindingCase{"search \"READY\"", 0, {0, 1}, 6, "READY", 5, 0, 1},
        BindingCase{"search \"MENU\" at offset 81", 0, {0, 85}, 6, "MENU", 4, 81, 85},
        BindingCase{"search \"MENU\" at cursor position 2, 1", 0, {0, 85}, 6, "MENU", 4, 1, 85},
        BindingCase{"search \"MENU\" nonsense", 33, {0, 0}, 6, "MENU", 4, 33, 0},
        BindingCase{"copyps", 0, {0}, 5, nullptr, 0, 0, 0},
        BindingCase{"copystrg 10 chars at offset 81", 0, {0}, 8, nullptr, 10, 81, 0},
        BindingCase{"copystrg 10 chars at cursor position 2,1", 0, {0}, 8, nullptr, 10, 1, 0},
        // a count beyond the buffer is cut to what it holds with its NUL
        BindingCase{"copystrg 9999999 chars at offset 1", 0, {0}, 8, nullptr, 24999, 1, 0}));

// A refused line returns -1 but leaves ret alone, so a script still sees the result of its last
// good command.
TEST_F(RunnerFixture, BadArgumentsCallNothing) {
  const char* lines[] = {"connect", "connect \"\"", "connect A", "sendkey", "search", "search \"\" at offset 1",
                         "setparms \"\"", "copystrg at offset 1", "copystrg 10 at offset 1",
                         "copystrg 10 chars at offset -1", "copystrg 10 chars", "copystrg 12345678 chars at offset 1"};
  for (const char* line : lines) {
    runner.ret = 42;
    EXPECT_EQ(Exec(line), -1) << line;
    EXPECT_EQ(runner.ret, 42) << line;
  }
  EXPECT_TRUE(hllapi.calls.empty());
}

// These two commands succeed with 0 and clear the old ret without asking the library.
TEST_F(RunnerFixture, QueryAndDeinitSetRetWithoutACall) {
  for (const char* line : {"query", "deinit"}) {
    runner.ret = 9;
    EXPECT_EQ(Exec(line), 0);
    EXPECT_EQ(runner.ret, 0);
  }
  EXPECT_TRUE(hllapi.calls.empty());
}

TEST_F(RunnerFixture, PsBufferMadeByFirstCopyAndOverwrittenFromItsStart) {
  EXPECT_EQ(runner.pPsBuffer(), nullptr);
  hllapi.replies.push_back({0, -1, "ABCDEFGHIJKLMNOPQRST"});
  Exec("copyps");
  ASSERT_NE(runner.pPsBuffer(), nullptr);
  const char* buffer = runner.pPsBuffer();
  hllapi.replies.push_back({0, -1, "0123456789"});
  Exec("copystrg 10 chars at offset 1");
  EXPECT_EQ(runner.pPsBuffer(), buffer);  // kept, not made anew
  // The second reply covers the first 10 of the 20 letters. The buffer is not cleared between
  // copies, so K to T remain behind the digits.
  EXPECT_STREQ(runner.pPsBuffer(), "0123456789KLMNOPQRST");
}

}  // namespace
