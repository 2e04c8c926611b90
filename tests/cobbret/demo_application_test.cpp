// The demo host's application, driven through the HLLAPI functions the way
// a script drives it.
#include <gtest/gtest.h>

#include "hllapi_fixture.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;
using std::chrono::milliseconds;

using DemoApplicationTest = HllapiTest;

// Sends keys and waits for the host's answer.
#define SEND(keys)                                  \
  do {                                              \
    ASSERT_EQ(Rc(kSendKey, keys), kOk) << keys;     \
    ASSERT_EQ(Rc(kWait), kOk) << keys;              \
  } while (0)

// The user id and the password are refused one at a time, each with its own message, so only the
// third Enter reaches the menu.
TEST_F(DemoApplicationTest, LogonNeedsAUserIdAndAPassword) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_NE(Search("SCREEN LOGON"), 0);
  SEND("@E");
  EXPECT_NE(Search("ENTER YOUR USER ID."), 0);
  SEND("jsmith@E");
  EXPECT_NE(Search("ENTER YOUR PASSWORD."), 0);
  // The host's answer shows the id in upper case, and two blanks fill the eight cells. At() counts
  // cells from 0 and Copy() from 1, hence the + 1.
  EXPECT_EQ(Copy(At(5, 16) + 1, 8), "JSMITH  ");
  SEND("@Tpw@E");
  EXPECT_NE(Search("SCREEN MENU"), 0);
  EXPECT_NE(Search("USER JSMITH"), 0);
  EXPECT_NE(Search("WELCOME, JSMITH. LOGON COMPLETE."), 0);
  // The cursor is in the option field: typing goes there.
  ASSERT_EQ(Rc(kSendKey, "1"), kOk);
  EXPECT_EQ(Copy(At(9, 14) + 1, 1), "1");
}

TEST_F(DemoApplicationTest, AccountInquiryEchoesTheAccountAndPf3GoesBack) {
  LogOn();
  SEND("1@E");
  EXPECT_NE(Search("SCREEN ACCT"), 0);
  SEND("12345@E");
  EXPECT_EQ(Row(5).substr(1, 19), "ACCOUNT 12345 FOUND");
  EXPECT_NE(Search("HOLDER   DEMO CUSTOMER 345"), 0);
  EXPECT_NE(Search("INQUIRY COMPLETE."), 0);
  SEND("@3");
  EXPECT_NE(Search("SCREEN MENU"), 0);
  SEND("@3");
  EXPECT_NE(Search("SCREEN LOGON"), 0);
  EXPECT_NE(Search("YOU ARE LOGGED OFF."), 0);
}

TEST_F(DemoApplicationTest, MenuOptions) {
  LogOn();
  SEND("q@E");
  EXPECT_NE(Search("INVALID OPTION Q."), 0);
  // Enter alone now counts as no option, so the refused Q did not stay behind as input.
  SEND("@E");
  EXPECT_NE(Search("SELECT AN OPTION."), 0);
  SEND("x@E");
  EXPECT_NE(Search("YOU ARE LOGGED OFF."), 0);
}

TEST_F(DemoApplicationTest, TheStatusScreenChangesWithoutAKey) {
  LogOn();
  SEND("2@E");
  EXPECT_NE(Search("DEMOJOB RUNNING"), 0);
  // SEND's wait leaves the clock at the moment the screen arrives, and the job's 400 ms run from
  // there: at 399 ms it has not ended, one more ends it.
  clock_.Advance(milliseconds(399));
  EXPECT_EQ(Search("ENDED RC=0000"), 0);
  clock_.Advance(milliseconds(1));
  EXPECT_NE(Search("DEMOJOB ENDED RC=0000"), 0);
  SEND("@E");  // a refresh keeps the ended job
  EXPECT_NE(Search("ENDED RC=0000"), 0);
  SEND("@3");
  EXPECT_NE(Search("SCREEN MENU"), 0);
}

TEST_F(DemoApplicationTest, ClearBlanksTheScreenUntilTheHostRepaintsIt) {
  LogOn();
  SEND("1@E");
  SEND("42@E");
  // Sent without SEND, whose wait would let the host repaint before the copy. 1920 is 24 rows of
  // 80.
  ASSERT_EQ(Rc(kSendKey, "@C"), kOk);
  EXPECT_EQ(Call(kCopyPresentationSpace).data.substr(0, 1920), std::string(1920, ' '));
  ASSERT_EQ(Rc(kWait), kOk);
  EXPECT_NE(Search("SCREEN ACCT"), 0);
  EXPECT_EQ(Search("ACCOUNT 42 FOUND"), 0);
}

TEST_F(DemoApplicationTest, UnassignedKeysKeepTheInput) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  SEND("abc@5");
  EXPECT_NE(Search("KEY PF5 IS NOT ASSIGNED ON THIS SCREEN."), 0);
  // The letters are still in lower case as typed, unlike the id that an Enter made upper case in
  // the logon test.
  EXPECT_EQ(Copy(At(5, 16) + 1, 3), "abc");
  SEND("@x");
  EXPECT_NE(Search("KEY PA1 IS NOT ASSIGNED"), 0);
}

TEST_F(DemoApplicationTest, SessionsAreApartAndKeepTheirScreenAcrossConnections) {
  LogOn();
  ASSERT_EQ(Rc(kConnect, "B"), kOk);
  EXPECT_NE(Search("SCREEN LOGON"), 0);
  // Connecting to B gave up A without resetting its screen, so the menu is still there.
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_NE(Search("SCREEN MENU"), 0);
}

}  // namespace
}  // namespace cobbret::testing

namespace cobbret::testing {
namespace {

class PollingTest : public HllapiTest {
 protected:
  // With poll=10 a read while the host is busy moves the clock by 10 ms; the fixture's default of
  // poll=0 leaves it still.
  PollingTest() : HllapiTest("*=demo delay=100 job=400 poll=10") {}
};

TEST_F(PollingTest, ReadingTheScreenOfABusyHostTakesAPollInterval) {
  ASSERT_EQ(Rc(hllapi::kConnect, "A"), hllapi::kOk);
  TimePoint start = clock_.Now();
  Search("SCREEN LOGON");
  EXPECT_EQ(clock_.Now(), start);  // nothing to wait for
  ASSERT_EQ(Rc(hllapi::kSendKey, "@5"), hllapi::kOk);
  // Counts only the reads that find nothing. The clock moves before the read looks, so these fall
  // at 10, 20 and so on to 90 ms.
  int polls = 0;
  while (Search("NOT ASSIGNED") == 0) ++polls;
  EXPECT_EQ(polls, 9);  // the tenth read sees the answer at 100 ms
  EXPECT_EQ(clock_.Now() - start, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace cobbret::testing
