#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cobbret/library.h"
#include "config.h"
#include "entry.h"
#include "host_session.h"
#include "key_table.h"
#include "recorder_keys.h"
#include "session_keys.h"
#include "session_script.h"
#include "session_worker.h"
#include "terminal_screen.h"

namespace session_window {
namespace {

cobbret::Key Special(char mnemonic) { return cobbret::Key{cobbret::FindKey(mnemonic), 0}; }

bool WaitFor(const std::function<bool()>& done) {
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10); std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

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

// Row 1 of a 2 x 10 screen: a protected label, an input field, a bright
// protected one, a hidden input one; row 2 belongs to the last field.
TEST(TerminalScreen, AttributeCellsAreWhereTheTwoCopiesDifferAndGiveTheirFieldsLooks) {
  const std::string plain = " AB cd E f" "gh        ";
  std::string marked = plain;
  marked[0] = static_cast<char>(0xE0);   // protected
  marked[3] = static_cast<char>(0xC0);   // input
  marked[6] = static_cast<char>(0xE8);   // protected, intensified
  marked[8] = static_cast<char>(0xCC);   // input, non-display
  TerminalScreen s = MakeTerminalScreen(plain, marked, 10);
  EXPECT_EQ(s.rows, 2);
  using L = CellLook;
  std::vector<L> expected = {L::kAttribute, L::kProtected, L::kProtected, L::kAttribute, L::kInput, L::kInput,
                             L::kAttribute, L::kProtectedBright, L::kAttribute, L::kHidden};
  expected.resize(20, L::kHidden);
  EXPECT_EQ(s.looks, expected);
  EXPECT_EQ(s.Rows(), " AB cd E f\r\ngh        ");
  EXPECT_EQ(s.Block(0, 1, 1, 2), "AB\r\nh ");
  // The cells before the first attribute are the last field's.
  std::string wrapped = marked;
  wrapped[0] = plain[0];
  EXPECT_EQ(MakeTerminalScreen(plain, wrapped, 10).looks[0], L::kHidden);
  // No attribute at all: an unformatted screen takes input anywhere.
  TerminalScreen unformatted = MakeTerminalScreen("ab", "ab", 2);
  EXPECT_EQ(unformatted.looks, (std::vector<L>{L::kInput, L::kInput}));
}

// A library of its own whose demo host takes 100 ms over an attention key.
cobbret::SteadyClock g_clock;
cobbret::Library g_library(cobbret::ParseSessionList("*=demo delay=100 poll=0"), g_clock);
cobbret::Client g_client(g_library);
std::mutex g_mutex;

void HLLAPI_CALL SlowHost(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  std::lock_guard lock(g_mutex);
  g_client.Call(function, data, length, returnCode);
}

cobbret::Key Typed(char c) { return cobbret::Key{nullptr, c}; }

// A host that takes a minute over an attention key.
cobbret::Library g_stuckLibrary(cobbret::ParseSessionList("*=demo delay=60000 poll=0"), g_clock);
cobbret::Client g_stuckClient(g_stuckLibrary);

void HLLAPI_CALL StuckHost(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  std::lock_guard lock(g_mutex);
  g_stuckClient.Call(function, data, length, returnCode);
}

TEST(SessionWorker, KeysTypedWhileTheHostWorksGoInOrderAndRefusedOnesAreTold) {
  std::atomic<int> changes{0};
  SessionWorker worker(SlowHost, 'A', [&] { ++changes; });
  ASSERT_TRUE(worker.Connected());
  std::vector<cobbret::Key> keys = {Special('E'), Typed('d'), Typed('e'), Special('T'), Typed('p'), Special('E')};
  for (const cobbret::Key& key : keys) worker.Press(key);
  ASSERT_TRUE(WaitFor([&] { return worker.Idle(); }));
  std::vector<KeyOutcome> outcomes = worker.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(outcomes[i].taken) << i;
    EXPECT_EQ(outcomes[i].key.ch, keys[i].ch) << i;
  }
  ASSERT_TRUE(WaitFor([&] { return worker.Screen().text.find("LOGON COMPLETE") != std::string::npos; }));
  EXPECT_GT(changes, 0);
  // Typed onto protected text: refused, and so is every key after it
  // until Reset.
  for (const cobbret::Key& key :
       {Special('0'), Special('L'), Typed('x'), Typed('y'), Special('R'), Special('0'), Typed('1')})
    worker.Press(key);
  ASSERT_TRUE(WaitFor([&] { return worker.Idle(); }));
  std::vector<bool> taken;
  for (const KeyOutcome& outcome : worker.TakeOutcomes()) taken.push_back(outcome.taken);
  EXPECT_EQ(taken, (std::vector<bool>{true, true, false, false, true, true, true}));
  worker.MoveCursor(0);
  EXPECT_TRUE(WaitFor([&] { return worker.Screen().cursor == 0; }));
}

// The window closes while a key waits for a host that does not answer:
// the worker lets it go at once.
TEST(SessionWorker, StopsAtOnceWhileAKeyWaitsForTheHost) {
  auto worker = std::make_unique<SessionWorker>(StuckHost, 'A', [] {});
  worker->Press(Special('E'));
  worker->Press(Typed('x'));
  ASSERT_TRUE(WaitFor([&] { return worker->Screen().locked; }));
  auto start = std::chrono::steady_clock::now();
  worker.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
}  // namespace session_window
