// The operator's keys on a small formatted screen: cursor movement between
// input fields, editing inside a field, and the keys the keyboard refuses.
#include <gtest/gtest.h>

#include <string>

#include "terminal.h"

namespace cobbret {
namespace {

// Row 1: a protected label, then a 5-cell input field at column 10 and a
// 4-cell numeric field at column 20. Row 3: one more input field at column 5.
class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t = Terminal();
    PresentationSpace& ps = t.ps;
    ps.SetAttribute(At(1, 1), attr::kProtected);
    ps.Write(At(1, 2), "NAME");
    ps.SetAttribute(At(1, 9), 0);
    ps.SetAttribute(At(1, 15), attr::kProtected);
    ps.SetAttribute(At(1, 19), attr::kNumeric);
    ps.SetAttribute(At(1, 24), attr::kProtected);
    ps.SetAttribute(At(3, 4), 0);
    ps.SetAttribute(At(3, 10), attr::kProtected);
    t.Home();
  }

  // Sends keys in the notation ("@" escape); the status of the first key
  // that was not accepted, or kOk.
  KeyStatus Keys(const std::string& text) {
    auto keys = ParseKeystrokes(text, '@');
    EXPECT_TRUE(keys) << text;
    for (const Key& key : *keys) {
      KeyStatus status = t.Press(key);
      if (status != KeyStatus::kOk) return status;
    }
    return KeyStatus::kOk;
  }
  std::string Field(int row, int column) { return t.ps.FieldText(At(row, column) - 1); }

  Terminal t;
};

TEST_F(TerminalTest, CursorKeys) {
  struct Case {
    const char* keys;
    int row, column;
  } cases[] = {
      {"", 1, 10},          {"@T", 1, 20},        {"@T@T", 3, 5},       {"@T@T@T", 1, 10},
      {"@B", 3, 5},         {"@Z@Z@B", 1, 10},    {"@T@B", 1, 10},      {"@N", 3, 5},
      {"@U", 24, 10},       {"@V", 2, 10},        {"@L", 1, 9},         {"@Z", 1, 11},
      {"@<", 1, 10},        {"@T@T@0", 1, 10},    {"abcde", 1, 15},     {"ab@T@T@T@F", 1, 10},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(Keys(c.keys), KeyStatus::kOk) << c.keys;
    EXPECT_EQ(t.ps.cursor, At(c.row, c.column)) << c.keys;
  }
}

TEST_F(TerminalTest, EditingKeys) {
  struct Case {
    const char* keys;
    const char* field;  // the first input field afterwards
  } cases[] = {
      {"abc", "abc"},         {"abc@L@L@D", "ac"},       {"abcde@0@Z@F", "a"},
      {"abc@0@Ix", "xabc"},   {"abc@0@I@Ix", "xbc"},     {"ab@(", "ab*"},
      {"a@*", "a;"},          {"ab@-", ""},              {"ab@P@;@=@>@:", "ab"},
      {"abc@<", "ab"},        {"abc@L@<", "ac"},         {"abc@0@<", "abc"},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(Keys(c.keys), KeyStatus::kOk) << c.keys;
    EXPECT_EQ(Field(1, 10), c.field) << c.keys;
  }
}

// A full field's cursor skips on into the next input field only past an
// autoskip field (protected and numeric); past another protected field it
// waits on that field's attribute, where typing is refused.
TEST_F(TerminalTest, AtAFieldsEndTheCursorSkipsOnlyAnAutoskipField) {
  ASSERT_EQ(Keys("abcde"), KeyStatus::kOk);
  EXPECT_EQ(Keys("f"), KeyStatus::kInhibited);
  EXPECT_EQ(t.inhibit, InhibitReason::kProtected);
  SetUp();
  t.ps.SetAttribute(At(1, 15), attr::kAutoskip);
  ASSERT_EQ(Keys("abcde1"), KeyStatus::kOk);
  EXPECT_EQ(Field(1, 20), "1");
}

TEST_F(TerminalTest, TypingMarksTheFieldModifiedAndEraseInputClearsTheMark) {
  EXPECT_FALSE(t.ps[At(1, 9)].attribute & attr::kModified);
  ASSERT_EQ(Keys("x@T@T"), KeyStatus::kOk);
  EXPECT_TRUE(t.ps[At(1, 9)].attribute & attr::kModified);
  EXPECT_FALSE(t.ps[At(3, 4)].attribute & attr::kModified);
  ASSERT_EQ(Keys("@-"), KeyStatus::kOk);
  EXPECT_FALSE(t.ps[At(1, 9)].attribute & attr::kModified);
  EXPECT_EQ(t.ps.cursor, At(1, 10));
}

TEST_F(TerminalTest, RefusedKeysLockTheKeyboardUntilReset) {
  struct Case {
    const char* keys;
  } cases[] = {
      {"@Lx"},           // on an attribute cell
      {"@U@Lx"},         // protected area
      {"@Ta"},           // a letter in a numeric field
      {"abcde@0@Ix"},    // insert into a full field
      {"@L@D"},          // delete outside input
      {"@L@F"},          // erase to end of field outside input
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(Keys(c.keys), KeyStatus::kInhibited) << c.keys;
    EXPECT_EQ(t.lock, KeyboardLock::kOperatorError);
    EXPECT_EQ(Keys("@0"), KeyStatus::kInhibited);
    EXPECT_EQ(Keys("@R@0z"), KeyStatus::kOk) << c.keys;
  }
  SetUp();
  EXPECT_EQ(Keys("@T1.-9"), KeyStatus::kOk);
  EXPECT_EQ(Field(1, 20), "1.-9");
}

TEST_F(TerminalTest, AnUnformattedScreenTakesInputAnywhere) {
  t.ps.Clear();
  ASSERT_EQ(Keys("hi@Nok@F"), KeyStatus::kOk);
  EXPECT_EQ(t.ps.Text(false).substr(0, 2), "hi");
  EXPECT_EQ(t.ps.Text(false).substr(80, 4), "ok  ");
}

TEST_F(TerminalTest, KeysWaitWhileTheHostIsAnswering) {
  t.lock = KeyboardLock::kWaiting;
  EXPECT_EQ(Keys("a"), KeyStatus::kBusy);
  EXPECT_EQ(Keys("@R"), KeyStatus::kBusy);
  EXPECT_EQ(Field(1, 10), "");
}

}  // namespace
}  // namespace cobbret
