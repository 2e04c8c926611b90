// examples/dialogs.hcs is a script that a user builds in the editor through
// the parameter dialogs alone: building it again gives the file line for
// line (the native drovik-run tests run it against the demo host).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "param_dialog_driver.h"
#include "param_dialog_ids.h"

namespace {

using param_test::Act;

// One line or, for WAIT FOR, three: a keyword, its dialog's caption (null
// for a keyword without one) and what the user does in the dialog.
struct Step {
  // Picks the entry to double-click, and also tells the loop below whether to expect three new
  // lines.
  const char* keyword;
  const char* caption;
  // Carried out in this order before OK; empty for a keyword without a dialog.
  std::vector<Act> acts;
};

constexpr const char* kSearch = "Select Format and Enter String to be Searched";
constexpr const char* kSendKey = "Enter String to be Sent to Host Session";
constexpr const char* kWaitFor = "Select Format and Enter String to Wait For";

Act Text(int id, const char* text) { return {Act::kText, id, text}; }
Act Click(int id) { return {Act::kClick, id}; }

// Leaves the search form as the dialog opens it, the plain one, and writes the same label in both
// fields so that the jump returns to its own start. WaitFor("LOGON", "SCREEN LOGON") gives LOGON:,
// then search "SCREEN LOGON", then if ret = 0 goto LOGON.
Step WaitFor(const char* label, const char* text) {
  return {"WAIT FOR", kWaitFor,
          {Text(IDC_WAITFOR_START_LABEL, label), Text(IDC_SEARCH_PLAIN_TEXT, text),
           Text(IDC_WAITFOR_TARGET_LABEL, label)}};
}
Step SendKey(const char* keys) { return {"sendkey", kSendKey, {Text(IDC_SENDKEY_TEXT, keys)}}; }
Step Bare(const char* keyword) { return {keyword, nullptr, {}}; }
// op is the zero-based item of the operator list, not a character: If(true, 1, "3", "INQUIRE")
// gives if ctr < 3 goto INQUIRE.
Step If(bool ctr, int op, const char* value, const char* label) {
  return {"if", "Set Parameters",
          {Click(ctr ? IDC_IF_CTR : IDC_IF_RET), {Act::kSelect, IDC_IF_OPERATOR, "", op},
           Text(IDC_IF_VALUE, value), Text(IDC_IF_LABEL, label)}};
}
Step Label(const char* name) { return {"label", "Enter Label", {Text(IDC_LABEL_NAME, name)}}; }
Step Display(const char* text) {
  return {"display", "Set Parameters", {Click(IDC_DISPLAY_TEXT_FORM), Text(IDC_DISPLAY_TEXT, text)}};
}

// Splits at line feeds so that the file can be compared with list entries, which carry no line
// ends. A line feed at the very end adds no empty last line.
std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    // getline removes only the line feed; the carriage return of a CR LF file would otherwise make
    // the comparison fail on that line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(ExampleScript, IsBuiltLineForLineThroughTheDialogs) {
  // The steps stand in the order of the file's lines, since the result is compared by position. A
  // line added to the example script needs its step at the same place here.
  const std::vector<Step> steps = {
      {"comment", "Enter Comments",
       {Text(IDC_COMMENT_TEXT, "Built in the script editor: every line through its parameter dialog")}},
      {"setcols", "Set Presentation Space Column Width", {Click(IDC_SETCOLS_80)}},
      {"connect", "Enter Host Session Short Name (A - Z)", {{Act::kType, IDC_CONNECT_NAME, "a"}}},
      {"setparms", "Choose Options to be Set", {Click(IDC_SETPARMS_TWAIT), Click(IDC_SETPARMS_AUTORESET)}},
      Bare("wait"),
      WaitFor("LOGON", "SCREEN LOGON"),
      SendKey("demo@Tsecret@E"),
      Bare("wait"),
      {"search", kSearch,
       {Click(IDC_SEARCH_CURSOR_FORM), Text(IDC_SEARCH_CURSOR_TEXT, "LOGON COMPLETE"), Text(IDC_SEARCH_ROW, "1"),
        Text(IDC_SEARCH_COLUMN, "1")}},
      If(false, 0, "0", "FAILED"),
      SendKey("1@E"),
      Bare("wait"),
      {"setctr", "Set User Counter Value", {Text(IDC_SETCTR_VALUE, "0")}},
      Label("INQUIRE"),
      Bare("++ctr"),
      SendKey("@F1234@E"),
      Bare("wait"),
      If(true, 1, "3", "INQUIRE"),
      {"copystrg", "Select Format and Enter String to be Copied",
       {Click(IDC_COPY_CURSOR_FORM), Text(IDC_COPY_CURSOR_COUNT, "18"), Text(IDC_COPY_ROW, "5"),
        Text(IDC_COPY_COLUMN, "2")}},
      {"display", "Set Parameters", {Click(IDC_DISPLAY_PS)}},
      SendKey("@3"),
      Bare("wait"),
      SendKey("2@E"),
      WaitFor("JOBEND", "ENDED RC=0000"),
      {"display", "Set Parameters", {Click(IDC_DISPLAY_COUNTERS)}},
      Display("job ended"),
      {"goto", "Specify Label", {Text(IDC_GOTO_LABEL, "DONE")}},
      Label("FAILED"),
      Display("no logon"),
      Label("DONE"),
  };

  drovik_test::Drovik drovik;
  ASSERT_TRUE(drovik.Start());
  // The dialog driver below keeps a reference to this editor, so the editor has to be declared
  // first and outlive it.
  editor_test::Editor editor(drovik);
  ASSERT_TRUE(editor.Open());
  param_test::Dialog dialog(editor, drovik.Pid());
  // The number of entries the script list should hold after the current step. The first five steps
  // bring it to 5, the WAIT FOR after them to 8.
  std::size_t lines = 0;
  for (const Step& step : steps) {
    lines += step.caption && std::string(step.keyword) == "WAIT FOR" ? 3 : 1;
    if (step.caption) {
      ASSERT_TRUE(dialog.OpenFromKeyword(step.keyword, step.caption)) << step.keyword;
      dialog.Do(step.acts);
      // True only once the dialog's window is gone, so the next double-click doesn't meet a dialog
      // that is still open.
      ASSERT_TRUE(dialog.Ok()) << step.keyword;
    } else {
      ASSERT_TRUE(editor.DoubleClickKeyword(step.keyword));
    }
    // The list belongs to another process and may change a little later. Waiting for the exact
    // count keeps the steps from overtaking one another, and a failure names the keyword that
    // caused it.
    ASSERT_TRUE(gui::WaitUntil([&] { return editor.Entries().size() == lines; }, 10000)) << step.keyword;
  }

  std::vector<std::string> built;
  for (const std::string& entry : editor.Entries()) built.push_back(entry.substr(4));  // "%-3d " before the text
  // The macro has to be a string literal, as it is joined to its neighbours at compile time.
  EXPECT_EQ(built, FileLines(gui::ReadWholeFile("Z:" TESSARIN_SOURCE_DIR "/examples/dialogs.hcs")));

  // The built script counts as changed, and No lets the editor close without saving it.
  EXPECT_TRUE(editor.Close(IDNO));
}

}  // namespace
