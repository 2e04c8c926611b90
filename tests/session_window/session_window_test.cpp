/*
 * Checks that the session window, the session library and the recorder agree about keys, then the
 * parsing of session scripts and the screen of a connected host. A key is either a special key or
 * a character, and it takes two forms: HostKeys for the library and RecordedFor for the recorder.
 * The first test walks the recorder's whole table, so a key added there must exist in the library
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry.h"
#include "host_session.h"
#include "key_table.h"
#include "recorder_keys.h"
#include "session_keys.h"
#include "session_script.h"

namespace session_window {
namespace {

cobbret::Key Special(char mnemonic) { return cobbret::Key{cobbret::FindKey(mnemonic), 0}; }

TEST(SessionKeys, EveryRecordableKeyIsOneOfTheSessionLibrarysKeys) {
  int found = 0;
  for (unsigned group = 0; group < runner::kKeyGroupCount; ++group) {
    for (const runner::RecordKeyRow* row = runner::KeyGroup(group); row->mnemonic; ++row) {
      // The two tables use different mnemonics for Backspace; all other keys have the same one in
      // both.
      char hostMnemonic = row->mnemonic == runner::kBackspaceMnemonic ? '<' : row->mnemonic;
      cobbret::Key key = Special(hostMnemonic);
      ASSERT_NE(key.special, nullptr) << row->mnemonic;
      auto recorded = RecordedFor(key);
      ASSERT_TRUE(recorded) << row->mnemonic;
      EXPECT_EQ(recorded->character, 0);
      EXPECT_EQ(recorded->group, group) << row->mnemonic;
      EXPECT_EQ(recorded->code, row->code) << row->mnemonic;
      // The host's attention keys are the recorder's group 10.
      EXPECT_EQ(IsAttention(key), group == runner::kAttentionGroup) << row->mnemonic;
      ++found;
    }
  }
  EXPECT_EQ(found, 53);
}

TEST(SessionKeys, TypedCharactersGoToTheHostEscapedAndToTheRunnerAsThemselves) {
  struct {
    cobbret::Key key;
    std::string host;
  } cases[] = {{{nullptr, 'a'}, "a"}, {{nullptr, '@'}, "@@"}, {{nullptr, '"'}, "\""}, {Special('E'), "@E"},
               {Special('<'), "@<"}};
  // "@" introduces a special key in the host's string, so a typed one is doubled, while the
  // recorder gets the bare character.
  for (const auto& c : cases) EXPECT_EQ(HostKeys(c.key), c.host);
  auto typed = RecordedFor({nullptr, '@'});
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->character, '@');
}

TEST(SessionScript, StepsAndTheFirstLineThatIsNone) {
  // Both kinds of line end are accepted, and the empty line makes no step. "ab@E@3" is four keys:
  // a, b, E and 3.
  ParsedScript s = ParseSessionScript("start\r\nkeys ab@E@3\r\n\r\nstop\nclose");
  EXPECT_EQ(s.errorLine, 0);
  ASSERT_EQ(s.steps.size(), 4u);
  EXPECT_EQ(s.steps[0].kind, ScriptStep::kStart);
  ASSERT_EQ(s.steps[1].kind, ScriptStep::kKeys);
  ASSERT_EQ(s.steps[1].keys.size(), 4u);
  EXPECT_EQ(s.steps[1].keys[0].ch, 'a');
  EXPECT_EQ(s.steps[1].keys[3].special->mnemonic, '3');
  EXPECT_EQ(s.steps[2].kind, ScriptStep::kStop);
  EXPECT_EQ(s.steps[3].kind, ScriptStep::kClose);

  struct {
    const char* text;
    int errorLine;
  } bad[] = {{"start\nbogus\nstop", 2}, {"keys ", 1}, {"keys a@", 1}, {"keys a@!", 1}, {"Start", 1}, {"\nkeys\n", 2}};
  for (const auto& b : bad) EXPECT_EQ(ParseSessionScript(b.text).errorLine, b.errorLine) << b.text;
}

TEST(HostSession, ShowsTheDemoHostsScreenAndItsAnswerToTypedKeys) {
  HostSession host(cobbret::Entry);
  // Not connected: blank rows of the same shape.
  std::string blank = host.ScreenText();
  // 24 rows of 80 characters with 23 two-character line ends between them: 1920 + 46 = 1966.
  EXPECT_EQ(blank.size(), 24u * 80 + 23 * 2);
  EXPECT_EQ(blank.find_first_not_of(" \r\n"), std::string::npos);
  ASSERT_EQ(host.Connect('A'), 0);
  std::string logon = host.ScreenText();
  ASSERT_EQ(logon.size(), 24u * 80 + 23 * 2);
  // A row and its line end take 82 characters, so row 1 starts at 82 and the line end before it at
  // 80.
  for (int row = 1; row < 24; ++row) EXPECT_EQ(logon.substr(row * 82 - 2, 2), "\r\n") << row;
  EXPECT_EQ(host.SendKeys("ab@E"), 0);
  host.WaitForHost();
  EXPECT_NE(host.ScreenText().find("ENTER YOUR PASSWORD."), std::string::npos);
  EXPECT_NE(host.ScreenText(), logon);
}

}  // namespace
}  // namespace session_window
