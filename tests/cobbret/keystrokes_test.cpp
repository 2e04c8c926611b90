// The keystroke notation and its key table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keystrokes.h"

namespace cobbret {
namespace {

TEST(KeyTable, MnemonicsAndAttentionIdentifiersAreUnique) {
  std::set<char> mnemonics;
  std::set<int> aids;
  // A set's insert reports false for a value it already holds, so a repeated mnemonic fails here
  // under the name of the second row that has it.
  for (const KeyRow& row : KeyTable()) {
    EXPECT_TRUE(mnemonics.insert(row.mnemonic).second) << row.name;
    EXPECT_EQ(row.aid != 0, IsAttentionKey(row.action)) << row.name;
    // Rows that are no attention key share the identifier 0, which would count as a duplicate from
    // the second such row on.
    if (row.aid) {
      EXPECT_TRUE(aids.insert(row.aid).second) << row.name;
    }
  }
}

// Every special key the runner's recorder writes into a script.
TEST(KeyTable, HoldsEveryKeyTheRecorderWrites) {
  // The std::string leaves out the literal's closing NUL, which a loop over the bare literal would
  // also look up.
  for (char m : std::string("*IR=BVLZU0NTD(F->:P;%C&Exyz123456789abcdefghijklmno)"))
    EXPECT_NE(FindKey(m), nullptr) << m;
}

TEST(KeyTable, FunctionKeysAreNumberedInOrder) {
  // Nine digits and the fifteen letters a to o make 24 keys: '9' at index 8 is number 9, 'a' at
  // index 9 is number 10 and 'o' is 24.
  const std::string pf = "123456789abcdefghijklmno";
  for (std::size_t i = 0; i < pf.size(); ++i) {
    const KeyRow* row = FindKey(pf[i]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->action, KeyAction::kPf);
    EXPECT_EQ(row->number, i + 1) << pf[i];
  }
  EXPECT_EQ(FindKey('x')->number, 1);
  EXPECT_EQ(FindKey('z')->number, 3);
}

TEST(ParseKeystrokes, EveryMnemonicIsOneSpecialKey) {
  for (const KeyRow& row : KeyTable()) {
    auto keys = ParseKeystrokes(std::string("@") + row.mnemonic, '@');
    ASSERT_TRUE(keys) << row.name;
    ASSERT_EQ(keys->size(), 1u);
    // The address is compared, not the contents: a parsed key must point at the table's own row.
    EXPECT_EQ((*keys)[0].special, &row);
  }
}

TEST(ParseKeystrokes, CharactersEscapesAndErrors) {
  struct Case {
    const char* text;
    char escape;
    const char* expected;  // characters as themselves, special keys as [mnemonic]; null: refused
  } cases[] = {
      {"ab@E", '@', "ab[E]"},
      {"@@", '@', "@"},
      {"a@@@T", '@', "a@[T]"},
      {"\"quoted\" text", '@', "\"quoted\" text"},
      {"@", '@', nullptr},
      {"abc@", '@', nullptr},
      {"@Q", '@', nullptr},
      {"@A@Q", '@', nullptr},
      {"a\tb", '@', nullptr},
      {"#E@E##", '#', "[E]@E#"},
      {"", '@', ""},
  };
  for (const Case& c : cases) {
    auto keys = ParseKeystrokes(c.text, c.escape);
    // One bad sequence refuses the whole text: "abc@" gives no keys at all, though its first three
    // characters are good.
    if (!c.expected) {
      EXPECT_FALSE(keys) << c.text;
      continue;
    }
    // This asks whether there is a result, not whether it holds keys: the empty text must parse,
    // to an empty list.
    ASSERT_TRUE(keys) << c.text;
    std::string shown;
    for (const Key& key : *keys)
      shown += key.special ? std::string("[") + key.special->mnemonic + "]" : std::string(1, key.ch);
    EXPECT_EQ(shown, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace cobbret
