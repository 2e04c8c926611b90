/*
 * Checks the setparms dialog, where an option text and a set of check boxes describe the same
 * options. Clicking a box or changing a setting edits words in the text through removing and
 * adding, and the handlers update the boxes to match. The sequences replay such steps on one
 * SetparmsState and compare text and boxes after each step, and the last tests cover the EOT field
 * and the finished line.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "param_dialog_ids.h"
#include "setparms_param_dialog.h"

namespace {

using namespace editor;

// A text, the word to remove and the text that must remain.
struct RemoveCase {
  const char* text;
  const char* word;
  const char* after;
};

// A word that ends in "=" takes its value along: removing "EOT=" from "STREOT EOT=x TWAIT" also
// drops the x. The blank before a word stays, so "A B" without B becomes "A ".
TEST(OptionWords, RemovingTakesTheWordAndItsFollowingBlank) {
  const RemoveCase cases[] = {
      {"A B C", "B", "A C"},
      {"A B", "B", "A "},
      {" NOATTRB", "NOATTRB", " "},
      {"STREOT EOT=x TWAIT", "EOT=", "STREOT TWAIT"},
      // Only where a word begins: ATTRB inside NOATTRB stays.
      {"NOATTRB ATTRB", "ATTRB", "NOATTRB "},
      {"NOATTRB", "ATTRB", "NOATTRB"},
      {"", "TRON", ""},
  };
  for (const RemoveCase& c : cases) {
    // A copy, because the word is removed in place.
    std::string text = c.text;
    RemoveOptionWord(text, c.word);
    EXPECT_EQ(text, c.after) << c.text << " - " << c.word;
  }
  std::string text;
  AddOptionWord(text, "TRON");
  // The separating blank is added even to an empty text, which is why texts in the sequences below
  // start with one.
  EXPECT_EQ(text, " TRON");
}

// One thing the user does in the dialog and what the dialog shows after it.
struct Step {
  enum Kind { kClick, kSetting, kType } kind;
  int id;             // the box clicked, or field 91 or 92
  const char* value;  // the setting's new text, or the typed option text
  const char* text;   // the option text afterwards
  // The ids of all boxes checked after the step, in rising order; left out, it means that none is
  // checked.
  std::vector<int> checked = {};
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

class SetparmsSequenceTest : public testing::TestWithParam<Sequence> {};

// The steps share one state, so blanks add up. After " STREOT EOT=x", changing the setting to y
// first leaves " STREOT " and then adds " EOT=y", which puts two blanks between the words.
TEST_P(SetparmsSequenceTest, KeepsTextAndBoxesInStep) {
  SetparmsState s;
  int n = 0;
  for (const Step& step : GetParam().steps) {
    ++n;
    if (step.kind == Step::kClick) {
      // The handler reads the new state of the box, so the toggle must come before the call.
      // Without it a first click would look like clearing the box.
      s.SetChecked(step.id, !s.Checked(step.id));  // the automatic box toggles first
      OnSetparmsBoxClicked(s, step.id);
    } else if (step.kind == Step::kSetting) {
      OnSetparmsSettingChanged(s, step.id, step.value);
    } else {
      // Typing replaces the text alone and calls no handler, so the boxes stay as they were and
      // unknown words such as MYOPT are kept by later clicks.
      s.text = step.value;
    }
    EXPECT_EQ(s.text, step.text) << "step " << n;
    std::vector<int> checked;
    // Walking the ids upwards gives the order in which the expected lists are written.
    for (int box = kFirstSetparmsBox; box <= kLastSetparmsBox; ++box)
      if (s.Checked(box)) checked.push_back(box);
    EXPECT_EQ(checked, step.checked) << "step " << n;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sequences, SetparmsSequenceTest, testing::Values(
    Sequence{"NoattrbThenAttrb", {
        {Step::kClick, IDC_SETPARMS_NOATTRB, nullptr, " NOATTRB", {71}},
        {Step::kClick, IDC_SETPARMS_ATTRB, nullptr, "  ATTRB", {72}}}},
    Sequence{"StreotWithEotXThenYThenCleared", {
        {Step::kClick, IDC_SETPARMS_STREOT, nullptr, " STREOT", {76}},
        {Step::kSetting, IDC_SETPARMS_EOT, "x", " STREOT EOT=x", {76}},
        {Step::kSetting, IDC_SETPARMS_EOT, "y", " STREOT  EOT=y", {76}},
        {Step::kSetting, IDC_SETPARMS_EOT, "", "  ", {}}}},
    Sequence{"StrlenLeavesTheEotSetting", {
        {Step::kClick, IDC_SETPARMS_STREOT, nullptr, " STREOT", {76}},
        {Step::kSetting, IDC_SETPARMS_EOT, "x", " STREOT EOT=x", {76}},
        {Step::kClick, IDC_SETPARMS_STRLEN, nullptr, " EOT=x STRLEN", {75}}}},
    Sequence{"EscChangedTwiceThenCleared", {
        {Step::kSetting, IDC_SETPARMS_ESC, "@", " ESC=@"},
        {Step::kSetting, IDC_SETPARMS_ESC, "&", "  ESC=&"},
        {Step::kSetting, IDC_SETPARMS_ESC, "", "  "}}},
    Sequence{"TypedTextSurvivesClicks", {
        {Step::kType, 0, "MYOPT", "MYOPT"},
        {Step::kClick, IDC_SETPARMS_TROFF, nullptr, "MYOPT TROFF", {81}},
        {Step::kClick, IDC_SETPARMS_TRON, nullptr, "MYOPT  TRON", {82}},
        {Step::kClick, IDC_SETPARMS_TRON, nullptr, "MYOPT  ", {}}}},
    Sequence{"WaitWordsExcludeEachOtherAndShowInTheText", {
        {Step::kClick, IDC_SETPARMS_TWAIT, nullptr, " TWAIT", {83}},
        {Step::kClick, IDC_SETPARMS_NOATTRB, nullptr, " TWAIT NOATTRB", {71, 83}},
        {Step::kClick, IDC_SETPARMS_LWAIT, nullptr, " NOATTRB LWAIT", {71, 84}},
        {Step::kClick, IDC_SETPARMS_LWAIT, nullptr, " NOATTRB ", {71}}}}));
// clang-format on

TEST(SetparmsBoxes, StreotOpensTheEotFieldAndStrlenClosesIt) {
  SetparmsState s;
  // The box is set by hand before the handler is told, in the same order as a click in the
  // sequences.
  s.SetChecked(IDC_SETPARMS_STREOT, true);
  OnSetparmsBoxClicked(s, IDC_SETPARMS_STREOT);
  EXPECT_TRUE(s.eotEnabled);
  EXPECT_EQ(s.focus, IDC_SETPARMS_EOT);
  s.SetChecked(IDC_SETPARMS_STRLEN, true);
  OnSetparmsBoxClicked(s, IDC_SETPARMS_STRLEN);
  EXPECT_FALSE(s.eotEnabled);
  // The STRLEN click must also withdraw the focus that the STREOT click gave to the EOT field,
  // which is now closed.
  EXPECT_EQ(s.focus, 0);
  // Box ids form a range without gaps, each with its option word; id 70 lies outside it and gives
  // null.
  for (int box = kFirstSetparmsBox; box <= kLastSetparmsBox; ++box) EXPECT_NE(SetparmsBoxWord(box), nullptr);
  EXPECT_EQ(SetparmsBoxWord(70), nullptr);
}

TEST(SetparmsLine, KeepsTheTextAsItStands) {
  // Both leading blanks left over from removed words are written into the line; nothing is
  // trimmed.
  EXPECT_EQ(BuildSetparms("  ATTRB").line, "setparms \"  ATTRB\"");
  EXPECT_EQ(BuildSetparms("").failedField, IDC_SETPARMS_TEXT);
  // A quote inside the text would end the quoted argument early, so it is refused just like an
  // empty text.
  EXPECT_EQ(BuildSetparms("EOT=\"").failedField, IDC_SETPARMS_TEXT);
}

}  // namespace
