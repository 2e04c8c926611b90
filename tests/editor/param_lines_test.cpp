/*
 * Checks how the parameter dialogs turn fields into script lines and script lines back into
 * fields. The ReadBack functions fill a dialog's fields from argument text, and the Build
 * functions give a ParamLine that holds either the finished line or the id of the field that
 * failed. One table sends whole lines through both directions with Reopened, and a second one
 * calls the builders alone with chosen fields. The remaining tests cover default values, which
 * fields a form opens, and the length limits that keep a built line within kMaxLineText.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "copystrg_param_dialog.h"
#include "display_param_dialog.h"
#include "if_param_dialog.h"
#include "one_field_dialogs.h"
#include "param_dialog_ids.h"
#include "param_test_support.h"
#include "search_param_dialog.h"
#include "setcols_param_dialog.h"
#include "setparms_param_dialog.h"

namespace {

using namespace editor;

// A script line and what comes back after its fields are read and built again. The two differ
// where reading or building normalises: spacing and case are made uniform, names are cut to their
// limit, and text that cannot be read falls back to defaults.
struct ReopenCase {
  const char* line;
  // When a check fails this holds "failed at" and the field id. For example, a name without quotes
  // after connect leaves nothing to build from, and the result is "failed at 30".
  const char* rebuilt;  // the line after re-opening it and pressing OK
};

class ReopenTest : public testing::TestWithParam<ReopenCase> {};

// Some lines change on the way. In "setcols 100" no known width is found, so no choice is set and
// the builder writes 132; "copystrg 10 at offset 1" lacks the word chars, so no form is found and
// the cursor form is built with zeros.
TEST_P(ReopenTest, ReadsBackAndBuildsAgain) { EXPECT_EQ(Reopened(GetParam().line), GetParam().rebuilt); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryDialog, ReopenTest, testing::Values(
    ReopenCase{"connect \"A\"", "connect \"A\""},
    ReopenCase{"connect \"abcdef\"", "connect \"abcd\""},
    ReopenCase{"connect A", "failed at 30"},
    ReopenCase{"sendkey \"logon@E\" trailing", "sendkey \"logon@E\""},
    ReopenCase{"sendkey \"\"", "failed at 31"},
    ReopenCase{"search \"READY\"", "search \"READY\""},
    ReopenCase{"search \"READY\" at offset 81", "search \"READY\" at offset 81"},
    ReopenCase{"search \"MENU\" atoffset-5", "search \"MENU\" at offset -5"},
    ReopenCase{"search \"MENU\" at cursor position 2, 1", "search \"MENU\" at cursor position 2, 1"},
    ReopenCase{"search \"MENU\" AT CURSOR POSITION 2,1", "search \"MENU\" at cursor position 2, 1"},
    ReopenCase{"search \"MENU\" nonsense", "search \"MENU\""},
    ReopenCase{"search MENU", "failed at 36"},
    ReopenCase{"copystrg 10 chars at offset 81", "copystrg 10 chars at offset 81"},
    ReopenCase{"copystrg 10 chars at cursor position 2,1", "copystrg 10 chars at cursor position 2,1"},
    ReopenCase{"copystrg 1 0 CHARS at cursor position 2, 1", "copystrg 10 chars at cursor position 2,1"},
    ReopenCase{"copystrg 10 at offset 1", "copystrg 0 chars at cursor position 0,0"},
    ReopenCase{"goto LOOP", "goto LOOP"},
    ReopenCase{"goto ABCDEFGHIJKL", "goto ABCDEFGHIJ"},
    ReopenCase{"goto", "failed at 32"},
    ReopenCase{"if ret = 0 goto L1", "if ret = 0 goto L1"},
    ReopenCase{"if RET = 5 goto L1", "if ctr = 5 goto L1"},
    ReopenCase{"if ctr ~ -32768 goto X", "if ctr ~ -32768 goto X"},
    ReopenCase{"if ctr < 3 then LOOP", "if ctr < 3 goto LOOP"},
    ReopenCase{"if ret=0 goto X", "failed at 61"},
    ReopenCase{"setctr -12", "setctr -12"},
    ReopenCase{"setctr", "failed at 57"},
    ReopenCase{"setcols 80", "setcols 80"},
    ReopenCase{"setcols 100", "setcols 132"},
    ReopenCase{"display ctr ret", "display ctr ret"},
    ReopenCase{"display PS", "display ps"},
    ReopenCase{"display \"Hello World\"", "display \"hello world\""},
    ReopenCase{"display \"\"", "display \"\""},
    ReopenCase{"display nothing", "display ctr ret"},
    ReopenCase{"# note", "# note"},
    ReopenCase{"#note", "# note"},
    ReopenCase{"#", "# "},
    ReopenCase{"#  indented", "#  indented"},
    ReopenCase{"L5:", "L5:"},
    ReopenCase{"VERYLONGLABEL:", "VERYLONGLA:"},
    ReopenCase{"a:b:", "a:b:"}));
// clang-format on

TEST(ReadBack, NewLinesAndUnreadableLinesOpenWithTheDefaults) {
  // A null pointer stands for a new line and the other text for one that cannot be read; both must
  // give the same defaults here. The cast is needed because the loop cannot deduce one element
  // type from nullptr and a string literal.
  for (const char* args : {static_cast<const char*>(nullptr), " nothing to read"}) {
    EXPECT_EQ(ReadBackSearch(args).form, IDC_SEARCH_PLAIN);
    EXPECT_EQ(ReadBackDisplay(args).form, IDC_DISPLAY_COUNTERS);
    IfFields f = ReadBackIf(args);
    EXPECT_FALSE(f.ctr);
    EXPECT_EQ(f.op, '=');
    // The value starts empty, so pressing OK on an untouched if dialog fails at the value field
    // instead of building a line.
    EXPECT_EQ(f.value, "");
  }
  // These two are tested with null alone, because unreadable text gives them something else: no
  // form and no choice, as the next test shows.
  EXPECT_EQ(ReadBackCopyString(nullptr).form, IDC_COPY_OFFSET_FORM);
  EXPECT_EQ(ReadBackSetCols(nullptr).choice, ColumnsChoice::k80);
}

TEST(ReadBack, FieldsOfLinesThatReadBackOnlyInPart) {
  // No position: no form chosen, and every field open.
  CopyStringFields copy = ReadBackCopyString(" 10 chars somewhere");
  EXPECT_EQ(copy.form, 0);
  // With form 0 no field is closed, unlike forms 42 and 43, which open their own fields and close
  // those of the other.
  for (int id = IDC_COPY_OFFSET_COUNT; id <= IDC_COPY_COLUMN; ++id) EXPECT_TRUE(CopyStringFieldEnabled(copy.form, id));
  // No choice is not an error later on: BuildSetCols turns it into "setcols 132".
  EXPECT_EQ(ReadBackSetCols(" wide").choice, ColumnsChoice::kNone);

  // A negative row is kept as text exactly as read. Reading back does not check ranges, so the
  // user sees what the line contained.
  SearchFields search = ReadBackSearch(" \"MENU\" at cursor position -3, 7");
  EXPECT_EQ(search.form, IDC_SEARCH_CURSOR_FORM);
  EXPECT_EQ(search.cursorText, "MENU");
  EXPECT_EQ(search.row, "-3");
  EXPECT_EQ(search.column, "7");

  DisplayFields display = ReadBackDisplay(" \"ABC\"");
  EXPECT_EQ(display.form, IDC_DISPLAY_TEXT_FORM);
  // Text in quotes comes back in lower case, so opening a display line and pressing OK changes its
  // capitals.
  EXPECT_EQ(display.text, "abc");
}

TEST(FieldEnabling, EachFormOpensOnlyItsOwnFields) {
  // A form and the complete set of fields it opens; ids of the range that are missing from the set
  // must be closed.
  struct Row {
    int form;
    std::vector<int> enabled;
  };
  // The loop asks about all six ids for each form, so a field left open by the wrong form fails as
  // well as one left closed. Form 34, for example, opens 37 and 39 and must refuse 36, 38, 40 and
  // 41.
  const Row search[] = {{33, {36}}, {34, {37, 39}}, {35, {38, 40, 41}}};
  for (const Row& r : search)
    for (int id = 36; id <= 41; ++id)
      EXPECT_EQ(SearchFieldEnabled(r.form, id), std::count(r.enabled.begin(), r.enabled.end(), id) == 1)
          << r.form << " " << id;
  // The same check for the two copystrg forms over ids 44 to 48, which the forms share out without
  // overlap.
  const Row copy[] = {{42, {44, 46}}, {43, {45, 47, 48}}};
  for (const Row& r : copy)
    for (int id = 44; id <= 48; ++id)
      EXPECT_EQ(CopyStringFieldEnabled(r.form, id), std::count(r.enabled.begin(), r.enabled.end(), id) == 1)
          << r.form << " " << id;
  EXPECT_TRUE(DisplayTextEnabled(IDC_DISPLAY_TEXT_FORM));
  EXPECT_FALSE(DisplayTextEnabled(IDC_DISPLAY_PS));
}

// One call of a builder with fixed fields, and either the line or the failing field it must give.
struct BuildCase {
  const char* name;
  // Stored as a function so that builders with different field types fit in one table, and so that
  // the call is made inside the test body.
  std::function<ParamLine()> build;
  const char* line;  // expected line, or null when the check fails
  // Compared only when line is null; the cases that expect a line put 0 here.
  int failedField;
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class BuildTest : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildTest, BuildsTheLineOrNamesTheField) {
  // Numbers in search are read leniently: " -7xyz" gives -7 and "x" gives 0. Of "1234567890" nine
  // characters are kept, and 123456789 cut to 16 bits is 52501, which as a signed number is
  // -13035. The if and setctr values are strict instead: 32768, "12a" and an empty value are
  // refused.
  const BuildCase& c = GetParam();
  ParamLine got = c.build();
  // A null line selects the failure branch, so a case cannot expect both a line and a failed
  // field.
  if (c.line) {
    EXPECT_TRUE(got.Built()) << "failed at " << got.failedField;
    EXPECT_EQ(got.line, c.line);
  } else {
    EXPECT_EQ(got.failedField, c.failedField);
  }
}


// Fills the if fields in their declared order. With ctr true the line compares ctr, otherwise ret.
// When value and label are both bad the value is reported, as the case with two empty strings
// shows.
IfFields If(bool ctr, char op, std::string value, std::string label) { return {ctr, op, value, label}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryDialog, BuildTest, testing::Values(
    BuildCase{"connect", [] { return BuildConnect({"B"}); }, "connect \"B\"", 0},
    BuildCase{"connect keeps 4", [] { return BuildConnect({"ABCDEF"}); }, "connect \"ABCD\"", 0},
    BuildCase{"connect empty", [] { return BuildConnect({""}); }, nullptr, IDC_CONNECT_NAME},
    BuildCase{"connect quote", [] { return BuildConnect({"A\""}); }, nullptr, IDC_CONNECT_NAME},
    BuildCase{"sendkey", [] { return BuildSendKey({"logon@E"}); }, "sendkey \"logon@E\"", 0},
    BuildCase{"sendkey quote", [] { return BuildSendKey({"say \"hi\""}); }, nullptr, IDC_SENDKEY_TEXT},
    BuildCase{"search plain", [] { return BuildSearch(SearchFor(33, "READY")); }, "search \"READY\"", 0},
    BuildCase{"search empty offset", [] { return BuildSearch(SearchFor(34, "READY")); }, "search \"READY\" at offset 0", 0},
    BuildCase{"search offset read C-style", [] { return BuildSearch(SearchFor(34, "A", " -7xyz")); }, "search \"A\" at offset -7", 0},
    BuildCase{"search offset of 9 characters, 16-bit",
              [] { return BuildSearch(SearchFor(34, "A", "1234567890")); }, "search \"A\" at offset -13035", 0},
    BuildCase{"search cursor", [] { return BuildSearch(SearchFor(35, "MENU", "2", "1")); },
              "search \"MENU\" at cursor position 2, 1", 0},
    BuildCase{"search cursor junk reads 0", [] { return BuildSearch(SearchFor(35, "MENU", "x", "")); },
              "search \"MENU\" at cursor position 0, 0", 0},
    BuildCase{"search checks the chosen form's string", [] {
                SearchFields f = SearchFor(34, "");
                // The string of another form is filled in on purpose. Were that one checked, the
                // line would build; the expected failure shows that the empty string of form 34 is
                // what counts.
                f.plainText = "READY";
                return BuildSearch(f); }, nullptr, IDC_SEARCH_OFFSET_TEXT},
    BuildCase{"search empty cursor string", [] { return BuildSearch(SearchFor(35, "", "1", "1")); }, nullptr, IDC_SEARCH_CURSOR_TEXT},
    BuildCase{"search quote", [] { return BuildSearch(SearchFor(33, "a\"b")); }, nullptr, IDC_SEARCH_PLAIN_TEXT},
    BuildCase{"copystrg offset", [] { return BuildCopyString({42, "10", "", "", "", ""}); },
              "copystrg 10 chars at offset 0", 0},
    BuildCase{"copystrg cursor", [] { return BuildCopyString({43, "", "", "80", "2", "1"}); },
              "copystrg 80 chars at cursor position 2,1", 0},
    BuildCase{"copystrg without a form", [] { return BuildCopyString({0, "5", "5", "7", "3", "4"}); },
              "copystrg 7 chars at cursor position 3,4", 0},
    BuildCase{"goto", [] { return BuildGoto({"LOOP"}); }, "goto LOOP", 0},
    BuildCase{"goto keeps 10", [] { return BuildGoto({"ABCDEFGHIJKLM"}); }, "goto ABCDEFGHIJ", 0},
    BuildCase{"goto empty", [] { return BuildGoto({""}); }, nullptr, IDC_GOTO_LABEL},
    BuildCase{"if lowest", [] { return BuildIf(If(false, '=', "-32768", "L1")); }, "if ret = -32768 goto L1", 0},
    BuildCase{"if highest", [] { return BuildIf(If(true, '~', "32767", "L1")); }, "if ctr ~ 32767 goto L1", 0},
    BuildCase{"if blanks around the value", [] { return BuildIf(If(true, '<', " +5 ", "L1")); }, "if ctr < 5 goto L1", 0},
    BuildCase{"if 32768", [] { return BuildIf(If(false, '>', "32768", "L1")); }, nullptr, IDC_IF_VALUE},
    BuildCase{"if -32769", [] { return BuildIf(If(false, '>', "-32769", "L1")); }, nullptr, IDC_IF_VALUE},
    BuildCase{"if value not a number", [] { return BuildIf(If(false, '=', "12a", "L1")); }, nullptr, IDC_IF_VALUE},
    BuildCase{"if value before label", [] { return BuildIf(If(false, '=', "", "")); }, nullptr, IDC_IF_VALUE},
    BuildCase{"if empty label", [] { return BuildIf(If(false, '=', "1", "")); }, nullptr, IDC_IF_LABEL},
    BuildCase{"setctr", [] { return BuildSetCtr({"-32768"}); }, "setctr -32768", 0},
    BuildCase{"setctr 32768", [] { return BuildSetCtr({"32768"}); }, nullptr, IDC_SETCTR_VALUE},
    BuildCase{"setctr empty", [] { return BuildSetCtr({""}); }, nullptr, IDC_SETCTR_VALUE},
    BuildCase{"setcols 80", [] { return BuildSetCols({ColumnsChoice::k80}); }, "setcols 80", 0},
    BuildCase{"setcols none checked", [] { return BuildSetCols({ColumnsChoice::kNone}); }, "setcols 132", 0},
    BuildCase{"display counters", [] { return BuildDisplay({52, "ignored"}); }, "display ctr ret", 0},
    BuildCase{"display ps", [] { return BuildDisplay({53, ""}); }, "display ps", 0},
    BuildCase{"display text", [] { return BuildDisplay({54, "Done"}); }, "display \"Done\"", 0},
    BuildCase{"display empty text", [] { return BuildDisplay({54, ""}); }, "display \"\"", 0},
    BuildCase{"display quote", [] { return BuildDisplay({54, "\""}); }, nullptr, IDC_DISPLAY_TEXT},
    BuildCase{"comment", [] { return BuildComment({"step two"}); }, "# step two", 0},
    BuildCase{"comment empty", [] { return BuildComment({""}); }, "# ", 0},
    BuildCase{"label", [] { return BuildLabel({"LOOP"}); }, "LOOP:", 0},
    BuildCase{"label empty", [] { return BuildLabel({""}); }, nullptr, IDC_LABEL_NAME}));
// clang-format on

// The limit a dialog gives one of its fields, 0 when it names none.
std::size_t LimitOf(const FieldLimits& limits, int id) {
  for (const FieldLimit& f : limits)
    if (f.control == id) return f.limit;
  // A field without a limit cannot slip through the length test: an empty text either fails its
  // check or builds a line far shorter than kMaxLineText.
  return 0;
}

// The id must belong to a dialog with one field, because the pointer found is used without a test
// for null.
std::size_t OneFieldLimit(int dialog) { return FindOneFieldDialog(dialog)->limit(); }

// A name read back from a line shows whole in its field; only the line
// that OK builds keeps the first four characters.
TEST(ConnectFields, TheFieldHoldsTheWholeReadBackNameAndTheLineItsFirstFour) {
  // Reading back does not shorten the name; the cut to four characters happens in BuildConnect.
  std::string name = ReadBackConnect(" \"abcdef\"");
  EXPECT_EQ(name, "abcdef");
  // The field must take at least the six characters read here, or the dialog would show less than
  // the line contains.
  EXPECT_GE(OneFieldLimit(IDD_PARAM_CONNECT), name.size());
  EXPECT_EQ(BuildConnect(name).line, "connect \"abcd\"");
}

// Every long text field holds exactly what the widest line of its dialog
// leaves room for.
TEST(FieldLimits, LongTextFieldsFillTheLineExactly) {
  // Ties a field to its limit and to a builder that takes just the text, with the other fields
  // fixed at their widest.
  struct Field {
    int id;
    std::size_t limit;
    std::function<ParamLine(const std::string&)> build;
  };
  // The limit of a search text depends on the numbers that follow it, so its builders use -32768,
  // the longest 16-bit value with six characters. The cursor form has two such numbers and so less
  // room for text.
  const Field fields[] = {
      {IDC_SENDKEY_TEXT, OneFieldLimit(IDD_PARAM_SENDKEY), [](const std::string& t) { return BuildSendKey({t}); }},
      {IDC_DISPLAY_TEXT, LimitOf(DisplayFieldLimits(), IDC_DISPLAY_TEXT),
       [](const std::string& t) { return BuildDisplay({54, t}); }},
      {IDC_COMMENT_TEXT, OneFieldLimit(IDD_PARAM_COMMENT), [](const std::string& t) { return BuildComment({t}); }},
      {IDC_SEARCH_PLAIN_TEXT, LimitOf(SearchFieldLimits(), IDC_SEARCH_PLAIN_TEXT),
       [](const std::string& t) { return BuildSearch(SearchFor(33, t)); }},
      {IDC_SEARCH_OFFSET_TEXT, LimitOf(SearchFieldLimits(), IDC_SEARCH_OFFSET_TEXT),
       [](const std::string& t) { return BuildSearch(SearchFor(34, t, "-32768")); }},
      {IDC_SEARCH_CURSOR_TEXT, LimitOf(SearchFieldLimits(), IDC_SEARCH_CURSOR_TEXT),
       [](const std::string& t) { return BuildSearch(SearchFor(35, t, "-32768", "-32768")); }},
  };
  for (const Field& f : fields) {
    // A text of exactly the limit must bring the line to kMaxLineText. A shorter line would mean
    // that the field wastes room, a longer one that it accepts too much.
    ParamLine fits = f.build(std::string(f.limit, 'x'));
    ASSERT_TRUE(fits.Built()) << f.id;
    EXPECT_EQ(fits.line.size(), kMaxLineText) << f.id;
    // One character more must be refused by the builder itself and reported at the same field, so
    // the line limit does not depend on the dialog's field limit alone.
    EXPECT_EQ(f.build(std::string(f.limit + 1, 'x')).failedField, f.id);
  }
  EXPECT_EQ(OneFieldLimit(IDD_PARAM_SETCTR), 6u);  // room for -32768
  // Matches the cut seen when lines are opened again, where "VERYLONGLABEL:" becomes
  // "VERYLONGLA:".
  EXPECT_EQ(OneFieldLimit(IDD_PARAM_LABEL), 10u);
  EXPECT_EQ(LimitOf(SetparmsFieldLimits(), IDC_SETPARMS_EOT), 1u);
}

}  // namespace
