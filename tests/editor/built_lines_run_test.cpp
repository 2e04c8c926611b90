// Every line the dialogs build is read by the runner's interpreter as the
// command it was built for.
#include <functional>
#include <ostream>

#include "copystrg_param_dialog.h"
#include "display_param_dialog.h"
#include "if_param_dialog.h"
#include "one_field_dialogs.h"
#include "param_dialog_ids.h"
#include "param_test_support.h"
#include "runner_fixture.h"
#include "search_param_dialog.h"
#include "setcols_param_dialog.h"
#include "setparms_param_dialog.h"
#include "waitfor_param_dialog.h"

namespace {

using namespace editor;

// A failed build is reported with its field but does not stop the test; the line is returned
// anyway and the caller goes on to run it.
std::string Line(const ParamLine& built) {
  EXPECT_TRUE(built.Built()) << "failed at " << built.failedField;
  return built.line;
}

struct CallCase {
  const char* name;
  std::function<ParamLine()> build;
  // Checked twice: as the function of the recorded library call, and as the code that Exec hands
  // back.
  int function;
  // Null when the data is not to be compared, as for the two copystrg rows, where just the length
  // matters.
  const char* data;
  int length;
  // The return code parameter as the library finds it on entry. Rows expecting 7 still hold the
  // ret set before the run; the others hold a position counted from 1. With 80 columns, row 2
  // column 3 is 80 + 3 = 83, and row 3 column 7 is 160 + 7 = 167.
  int rcOnEntry;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// raw bytes of the struct.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class BuiltLineCallsTest : public RunnerFixture, public testing::WithParamInterface<CallCase> {};

TEST_P(BuiltLineCallsTest, MakesTheCall) {
  const CallCase& c = GetParam();
  // A marker no row uses as a position, so a 7 in the call shows that the command passed ret on
  // untouched. The column count below is what turns a row and column into a position.
  runner.ret = 7;
  runner.nColumns = 80;
  std::string line = Line(c.build());
  int code = 0;
  EXPECT_NE(Exec(line.c_str(), &code), runner::kLineError) << line;
  EXPECT_EQ(code, c.function) << line;
  ASSERT_EQ(hllapi.calls.size(), 1u) << line;
  EXPECT_EQ(hllapi.calls[0].function, c.function) << line;
  if (c.data) {
    EXPECT_EQ(hllapi.calls[0].data, c.data) << line;
  }
  EXPECT_EQ(hllapi.calls[0].length, c.length) << line;
  EXPECT_EQ(hllapi.calls[0].returnCode, static_cast<std::uint16_t>(c.rcOnEntry)) << line;
}


// clang-format off
INSTANTIATE_TEST_SUITE_P(HllapiCommands, BuiltLineCallsTest, testing::Values(
    CallCase{"connect", [] { return BuildConnect({"B"}); }, 1, "B", 1, 7},
    CallCase{"sendkey", [] { return BuildSendKey({"logon@E"}); }, 3, "logon@E", 7, 7},
    CallCase{"search plain", [] { return BuildSearch(SearchFor(33, "READY")); }, 6, "READY", 5, 7},
    CallCase{"search at offset", [] { return BuildSearch(SearchFor(34, "MENU", "81")); }, 6, "MENU", 4, 81},
    CallCase{"search at cursor position", [] { return BuildSearch(SearchFor(35, "MENU", "2", "3")); }, 6, "MENU", 4, 83},
    CallCase{"copystrg at offset", [] { return BuildCopyString({42, "10", "81", "", "", ""}); }, 8, nullptr, 10, 81},
    CallCase{"copystrg at cursor position", [] { return BuildCopyString({43, "", "", "12", "3", "7"}); }, 8, nullptr, 12, 167},
    CallCase{"setparms", [] { return BuildSetparms(" NOATTRB TWAIT"); }, 9, " NOATTRB TWAIT", 14, 7}));
// clang-format on

TEST_F(RunnerFixture, BuiltInternalLinesSetTheirRegisters) {
  // The lowest value a signed 16-bit number holds, so the minus sign and the limit are tested
  // together.
  Exec(Line(BuildSetCtr({"-32768"})).c_str());
  EXPECT_EQ(runner.ctr, -32768);
  Exec(Line(BuildSetCols({ColumnsChoice::kNone})).c_str());
  EXPECT_EQ(runner.nColumns, 132);
  Exec(Line(BuildSetCols({ColumnsChoice::k80})).c_str());
  EXPECT_EQ(runner.nColumns, 80);

  // The value left in ret tells the three forms apart: 2 for a text, 0 for the counters, 1 for the
  // presentation space.
  Exec(Line(BuildDisplay({IDC_DISPLAY_TEXT_FORM, "Done"})).c_str());
  EXPECT_EQ(runner.ret, 2);
  EXPECT_STREQ(display, "done");
  Exec(Line(BuildDisplay({IDC_DISPLAY_COUNTERS, ""})).c_str());
  EXPECT_EQ(runner.ret, 0);
  Exec(Line(BuildDisplay({IDC_DISPLAY_PS, ""})).c_str());
  EXPECT_EQ(runner.ret, 1);

  int code = 0;
  EXPECT_EQ(Exec(Line(BuildComment({"anything: \"goes\""})).c_str(), &code), runner::kNoCommand);
  EXPECT_EQ(Exec(Line(BuildLabel({"LOOP"})).c_str(), &code), runner::kNoCommand);
  EXPECT_TRUE(hllapi.calls.empty());
}

TEST_F(RunnerFixture, BuiltLabelGotoAndIfJump) {
  // The If jumps back while ctr is below 5, so the loop leaves it at 5. The Goto must then skip
  // the setctr, or ctr would end as 99.
  RunBlock({Line(BuildLabel({"LOOP"})), "++ctr", Line(BuildIf({true, '<', "5", "LOOP"})),
            Line(BuildGoto({"OVER"})), "setctr 99", Line(BuildLabel({"OVER"}))});
  EXPECT_EQ(runner.ctr, 5);
  EXPECT_TRUE(fe.boxes.empty());
}

TEST_F(RunnerFixture, WaitForRepeatsTheSearchUntilTheTextShows) {
  std::uint16_t counter = 41;
  WaitForFields f = NewWaitFor(MakeUniqueLabel(&counter, {}, 0));
  f.search = SearchFor(34, "READY", "81");
  WaitForLines built = BuildWaitFor(f);
  ASSERT_TRUE(built.Built());
  // Not found twice (the library leaves 0 in the length), then at 85.
  hllapi.replies = {{0, 0}, {0, 0}, {0, 85}};
  // A reply of 0 sends the block round again and the first other value ends it, so three replies
  // mean exactly three calls.
  RunBlock({built.lines.begin(), built.lines.end()});
  ASSERT_EQ(hllapi.calls.size(), 3u);
  // Each pass starts at 81 again, although the reply before it left 0: the search line brings its
  // own offset and does not rely on ret.
  for (const HllapiCall& call : hllapi.calls) {
    EXPECT_EQ(call.function, 6);
    EXPECT_EQ(call.data, "READY");
    EXPECT_EQ(call.returnCode, 81);
  }
  EXPECT_EQ(runner.ret, 85);
  EXPECT_TRUE(fe.boxes.empty());
}

}  // namespace
