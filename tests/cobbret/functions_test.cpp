// The HLLAPI functions against the demo host: what each answers, with the
// positions and lengths they leave, and every return code of the table.
#include <gtest/gtest.h>

#include <set>

#include "dispatch.h"
#include "hllapi_fixture.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;
using std::chrono::milliseconds;

using FunctionsTest = HllapiTest;

// Nine functions are called before any connect, each with the same one-character data, and each
// answers kNotConnected. The connect and disconnect that follow show that leaving a session brings
// that state back.
TEST_F(FunctionsTest, EveryFunctionButSetParametersNeedsAConnection) {
  for (std::uint16_t f : {kDisconnect, kSendKey, kWait, kCopyPresentationSpace, kSearchPresentationSpace,
                          kCopyPresentationSpaceToString, kReserve, kRelease, kQueryModel}) {
    EXPECT_EQ(Rc(f, "x", 1), kNotConnected) << f;
  }
  EXPECT_EQ(Rc(kSetSessionParameters, "NOATTRB"), kOk);
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  ASSERT_EQ(Rc(kDisconnect), kOk);
  EXPECT_EQ(Rc(kWait), kNotConnected);
}

// A digit or a blank is answered like a letter without a session, with kNotConnected and not
// kParameterError. A lower-case letter is folded, so "b" opens session B.
TEST_F(FunctionsTest, ConnectTakesALetterOfEitherCase) {
  EXPECT_EQ(Rc(kConnect, "1"), kNotConnected);
  EXPECT_EQ(Rc(kConnect, " "), kNotConnected);
  EXPECT_EQ(Rc(kConnect, "b"), kOk);
  EXPECT_EQ(client_.session->shortName, 'B');
  // Connecting elsewhere leaves the first session free for others.
  EXPECT_EQ(Rc(kConnect, "C"), kOk);
  Client other(library_);
  std::uint16_t fn = kConnect, length = 1, rc = 0;
  char name[] = "B";
  other.Call(&fn, name, &length, &rc);
  EXPECT_EQ(rc, kOk);
}

// Two programs on one session share it, as programs on one emulator
// session do: each sees what the other typed, and the host's answer to
// either.
TEST_F(FunctionsTest, ProgramsConnectedToOneSessionShareIt) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  Client other(library_);
  // The length is taken before the buffer grows, so the function sees the text's own length while
  // the buffer could still hold a whole screen of 1920 cells.
  auto otherCall = [&](std::uint16_t function, std::string text) {
    std::uint16_t fn = function, length = static_cast<std::uint16_t>(text.size()), rc = 0;
    text.resize(2000, '\0');
    other.Call(&fn, text.data(), &length, &rc);
    return rc;
  };
  EXPECT_EQ(otherCall(kConnect, "A"), kOk);
  EXPECT_EQ(otherCall(kSendKey, "demo"), kOk);
  // At gives a 0-based offset and the functions count from 1, hence the + 1: row 5, column 16 is
  // offset 335 and position 336. The second client typed the text and the first one reads it.
  EXPECT_EQ(Copy(At(5, 16) + 1, 8), "demo    ");
  // @T tabs to the next field and @E is Enter. The first client sends and the second waits, so the
  // menu found afterwards shows that one client's wait serves both.
  ASSERT_EQ(Rc(kSendKey, "@Tsecret@E"), kOk);
  EXPECT_EQ(otherCall(kWait, ""), kOk);
  EXPECT_NE(Search("MAIN MENU"), 0);
  // The first to leave leaves the session to the other.
  ASSERT_EQ(Rc(kDisconnect), kOk);
  EXPECT_EQ(otherCall(kSendKey, "1@E"), kOk);
  EXPECT_EQ(client_.session, nullptr);
}

// A repeated connect to the same session answers with the state of its keyboard: kBusy while the
// host has yet to reply, kInputInhibited while a refused key holds the lock. NORESET comes before
// the refused key so that the lock is kept.
TEST_F(FunctionsTest, ConnectReportsTheKeyboard) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kConnect, "A"), kBusy);
  ASSERT_EQ(Rc(kWait), kOk);
  ASSERT_EQ(Rc(kSetSessionParameters, "NORESET"), kOk);
  ASSERT_EQ(Rc(kSendKey, "@0@Lx"), kInputInhibited);  // typed on an attribute cell
  EXPECT_EQ(Rc(kConnect, "A"), kInputInhibited);
}

class ConfiguredSessionsTest : public HllapiTest {
 protected:
  // A is the one usable entry. B names an unknown backend, C has a delay that is no number, AB is
  // not a single letter, and E's job is one above the limit of 86400000. With no "*" entry, a
  // letter not listed, such as D, has no session at all.
  ConfiguredSessionsTest() : HllapiTest("A=demo;B=nonesuch;C=demo delay=x;AB=demo;E=demo job=86400001") {}
};

TEST_F(ConfiguredSessionsTest, OnlyNamedLettersHaveSessionsAndBrokenEntriesAreSystemErrors) {
  EXPECT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kConnect, "D"), kNotConnected);
  EXPECT_EQ(Rc(kConnect, "B"), kSystemError);
  EXPECT_EQ(Rc(kConnect, "C"), kSystemError);
  EXPECT_EQ(Rc(kConnect, "E"), kSystemError);
  // A failed connect keeps the connection there was.
  EXPECT_EQ(Rc(kQueryModel), kOk);
}

// The malformed entry is reported when the library is made, since no letter could ever reach it.
// The others are reported at their first connect: six failing connects over two rounds add three
// reports, which makes four. AB still counts as entry 4, so E is entry 5.
TEST_F(ConfiguredSessionsTest, EachUnusableEntryIsReportedOnceWithWhereItStands) {
  // This is a reference to the capture's own list, so reports made later in the test show up in
  // it.
  const std::vector<std::string>& reports = ReportCapture::Texts();
  ASSERT_EQ(reports.size(), 1u);  // the malformed entry, as the library is made
  EXPECT_EQ(reports[0], "COBBRET_SESSIONS entry 4: \"AB=demo\" is not an entry of the form LETTER = BACKEND ARGUMENTS");
  for (int round = 0; round < 2; ++round)
    for (const char* letter : {"B", "C", "E"}) EXPECT_EQ(Rc(kConnect, letter), kSystemError);
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[1], "COBBRET_SESSIONS entry 2: \"nonesuch\": no such backend (there are: demo s3270)");
  EXPECT_EQ(reports[2],
            "COBBRET_SESSIONS entry 3: \"demo delay=x\": delay takes a number of milliseconds from 0 to 86400000 "
            "(a day), not \"x\"");
  EXPECT_NE(reports[3].find("entry 5: \"demo job=86400001\": job takes"), std::string::npos) << reports[3];
}

// The s3270 entries' arguments: each unusable one named in a report of its
// own, once, and its letter a system error, as for any unusable entry.
struct UnusableS3270Argument {
  // What follows "s3270 " in the entry, and below it the one argument that the report must quote.
  // The bad argument may stand first or last, as with timeout=0 before host=h.
  const char* arguments;
  const char* unusable;
};
// A row's place gives both its session letter and its entry number: the first is A and entry 1,
// the seventh G and entry 7. More than 26 rows would run past Z.
constexpr UnusableS3270Argument kUnusableS3270Arguments[] = {
    {"host=h model=9", "model=9"},          {"host=h colour=red", "colour=red"},
    {"timeout=0 host=h", "timeout=0"},      {"host=a\"b", "host=a\"b"},
    {"host=h lu=L@H", "lu=L@H"},            {"host=h scriptport=70000", "scriptport=70000"},
    {"model= host=h", "model="},
};

// Builds "A=s3270 host=h model=9;B=s3270 host=h colour=red;" and so on. The last entry ends in a
// semicolon too, and the exact report count in the test below shows that the empty rest brings no
// report.
std::string UnusableS3270Sessions() {
  std::string sessions;
  char letter = 'A';
  for (const UnusableS3270Argument& u : kUnusableS3270Arguments)
    sessions += std::string(1, letter++) + "=s3270 " + u.arguments + ";";
  return sessions;
}

class UnusableS3270EntriesTest : public HllapiTest {
 protected:
  // The temporary string lives until the base constructor has returned, and that constructor is
  // where ParseSessionList reads it.
  UnusableS3270EntriesTest() : HllapiTest(UnusableS3270Sessions().c_str()) {}
};

// Seven entries connected twice give fourteen system errors but seven reports. Connecting in
// letter order makes report i belong to row i.
TEST_F(UnusableS3270EntriesTest, EachIsReportedOnceAndItsConnectIsASystemError) {
  const std::vector<std::string>& reports = ReportCapture::Texts();
  constexpr int kEntries = static_cast<int>(std::size(kUnusableS3270Arguments));
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < kEntries; ++i)
      EXPECT_EQ(Rc(kConnect, std::string(1, static_cast<char>('A' + i))), kSystemError) << i;
  ASSERT_EQ(reports.size(), static_cast<std::size_t>(kEntries));
  for (int i = 0; i < kEntries; ++i) {
    const UnusableS3270Argument& u = kUnusableS3270Arguments[i];
    EXPECT_EQ(reports[i], "COBBRET_SESSIONS entry " + std::to_string(i + 1) + ": \"s3270 " + u.arguments +
                              "\": unusable s3270 argument \"" + u.unusable + "\"");
  }
}

// "abc@Q" has an unknown key and "abc@" a lone escape, both after valid letters. The eight blanks
// read back show that not even the abc was typed. The longest string taken is 255 characters.
TEST_F(FunctionsTest, SendKeyChecksTheWholeStringBeforeTyping) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kSendKey, ""), kParameterError);
  EXPECT_EQ(Rc(kSendKey, "abc@Q"), kParameterError);
  EXPECT_EQ(Rc(kSendKey, "abc@"), kParameterError);
  EXPECT_EQ(Rc(kSendKey, std::string(256, 'a')), kParameterError);
  EXPECT_EQ(Copy(At(5, 16) + 1, 8), std::string(8, ' '));
  EXPECT_EQ(Rc(kSendKey, std::string(255, 'a')), kOk);
  EXPECT_EQ(Copy(At(5, 16) + 1, 8), "aaaaaaaa");
}

// In "demo@Epw" the Enter starts the host's 100 ms delay, so the p already finds it busy and the
// call answers kBusy. The clock stands still until the test moves it, so the second call is
// refused too.
TEST_F(FunctionsTest, KeysAfterAnAttentionKeyFindTheHostBusy) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kSendKey, "demo@Epw"), kBusy);
  EXPECT_EQ(Rc(kSendKey, "x"), kBusy);
  clock_.Advance(milliseconds(100));
  EXPECT_EQ(Rc(kSendKey, "x"), kOk);
}

// @0 is Home, to row 5, column 16, and @L steps left onto the attribute in column 15, where x is
// refused. By default the next kSendKey clears that lock before it types. Under NORESET it stays
// until the string itself holds @R.
TEST_F(FunctionsTest, AutoResetClearsARefusedKeyAndNoResetKeepsTheLock) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kSendKey, "@0@Lx"), kInputInhibited);
  EXPECT_EQ(Rc(kSendKey, "@0ok"), kOk);
  ASSERT_EQ(Rc(kSetSessionParameters, "NORESET"), kOk);
  EXPECT_EQ(Rc(kSendKey, "@0@Lx"), kInputInhibited);
  EXPECT_EQ(Rc(kSendKey, "@0ok"), kInputInhibited);
  EXPECT_EQ(Rc(kSendKey, "@R@0ok"), kOk);
}

// The default wait moves the clock itself, by exactly the 100 ms the host needs. NWAIT leaves the
// clock alone and answers at once, so the host is still busy after 99 ms and free after one more.
TEST_F(FunctionsTest, WaitModes) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kWait), kOk);  // nothing to wait for
  TimePoint start = clock_.Now();
  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kWait), kOk);
  EXPECT_EQ(clock_.Now() - start, milliseconds(100));

  ASSERT_EQ(Rc(kSetSessionParameters, "NWAIT"), kOk);
  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kWait), kBusy);
  clock_.Advance(milliseconds(99));
  EXPECT_EQ(Rc(kWait), kBusy);
  clock_.Advance(milliseconds(1));
  EXPECT_EQ(Rc(kWait), kOk);

  ASSERT_EQ(Rc(kSetSessionParameters, "NORESET"), kOk);
  ASSERT_EQ(Rc(kSendKey, "@0@Lx"), kInputInhibited);
  // A lock from a refused key is not something the host will end, so all three modes answer it at
  // once, even LWAIT, which has no time limit.
  for (const char* mode : {"NWAIT", "TWAIT", "LWAIT"}) {
    ASSERT_EQ(Rc(kSetSessionParameters, mode), kOk);
    EXPECT_EQ(Rc(kWait), kInputInhibited) << mode;
  }
}

class SlowHostTest : public HllapiTest {
 protected:
  // The host takes 90 seconds, longer than the minute of a timed wait, so the two modes give
  // different answers.
  SlowHostTest() : HllapiTest("*=demo delay=90000 poll=0") {}
};

TEST_F(SlowHostTest, TimedWaitGivesUpAfterAMinuteAndLongWaitDoesNot) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  TimePoint start = clock_.Now();
  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kWait), kBusy);
  EXPECT_EQ(clock_.Now() - start, milliseconds(60000));
  ASSERT_EQ(Rc(kSetSessionParameters, "LWAIT"), kOk);
  // The wait that gave up did not cancel the host's answer. This one goes on from 60000 ms and
  // needs 30000 more, which ends 90000 after the Enter.
  EXPECT_EQ(Rc(kWait), kOk);
  EXPECT_EQ(clock_.Now() - start, milliseconds(90000));
}

// By default an attribute cell is copied as a blank, and so is text typed in a non-display field:
// the password leaves ten blanks in row 6.
TEST_F(FunctionsTest, CopyPresentationSpaceHidesAttributesAndNonDisplayFields) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  ASSERT_EQ(Rc(kSendKey, "demo@Tsecret"), kOk);
  Reply plain = Call(kCopyPresentationSpace);
  ASSERT_EQ(plain.rc, kOk);
  EXPECT_EQ(plain.data.substr(0, 28), " COBBRET DEMONSTRATION HOST ");
  EXPECT_EQ(plain.data.substr(At(5, 1), 24), " USER ID  ===> demo     ");
  EXPECT_EQ(plain.data.substr(At(6, 15), 10), std::string(10, ' '));
  // Offset 1920 is the first byte after 24 x 80 cells and still holds the NUL that Call filled the
  // buffer with.
  EXPECT_EQ(plain.data[1920], '\0');  // exactly the screen is written

  ASSERT_EQ(Rc(kSetSessionParameters, "ATTRB"), kOk);
  Reply withAttributes = Call(kCopyPresentationSpace);
  // The value is 0xE8, which a signed char would hold as a negative number, hence the cast. The
  // input field further on gives 0xC1, its modified bit set because "demo" was typed there.
  EXPECT_EQ(static_cast<unsigned char>(withAttributes.data[0]), 0xC0 | 0x20 | 0x08);  // protected, bright
  EXPECT_EQ(static_cast<unsigned char>(withAttributes.data[At(5, 15)]), 0xC0 | 0x01);  // input, modified
  // Offset 0 is left out because it holds the attribute and so differs between the two copies.
  EXPECT_EQ(withAttributes.data.substr(1, 26), plain.data.substr(1, 26));

  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kCopyPresentationSpace), kBusy);
}

// The leading blank of " COBBRET" matches the attribute cell at offset 0, so the answer is
// position 1. Since positions start at 1, a length of 0 can mean that nothing was found. An empty
// text, or one longer than the 1920 cells, is a parameter error instead.
TEST_F(FunctionsTest, SearchAnswersOneBasedPositionsInTheLength) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  Reply first = Call(kSearchPresentationSpace, " COBBRET");
  EXPECT_EQ(first.rc, kOk);
  EXPECT_EQ(first.length, 1);
  EXPECT_EQ(Search("USER ID  ===>"), At(5, 2) + 1);
  Reply absent = Call(kSearchPresentationSpace, "NO SUCH TEXT");
  EXPECT_EQ(absent.rc, kStringNotFound);
  EXPECT_EQ(absent.length, 0);
  EXPECT_EQ(Rc(kSearchPresentationSpace, ""), kParameterError);
  EXPECT_EQ(Rc(kSearchPresentationSpace, std::string(1921, ' ')), kParameterError);
}

// The start position goes in through the return-code reference. The text stands at position 322: a
// search from 322 finds it, while one from 323 does not and does not wrap round to the top. 0 and
// 1921 lie outside 1 to 1920.
TEST_F(FunctionsTest, SearchFromStartsAtTheGivenPosition) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  ASSERT_EQ(Rc(kSetSessionParameters, "SEARCHFROM"), kOk);
  int user = At(5, 2) + 1;
  EXPECT_EQ(Call(kSearchPresentationSpace, "USER ID  ===>", static_cast<std::uint16_t>(user)).length, user);
  EXPECT_EQ(Call(kSearchPresentationSpace, "USER ID  ===>", static_cast<std::uint16_t>(user + 1)).rc, kStringNotFound);
  EXPECT_EQ(Call(kSearchPresentationSpace, "X", 0).rc, kInvalidPosition);
  EXPECT_EQ(Call(kSearchPresentationSpace, "X", 1921).rc, kInvalidPosition);
  ASSERT_EQ(Rc(kSetSessionParameters, "SRCHALL"), kOk);
  // Searching the whole screen ignores the position, so the 1921 refused above does no harm here.
  EXPECT_EQ(Call(kSearchPresentationSpace, "USER ID  ===>", 1921).length, user);
}

// Under STREOT the text stops at the EOT character, even though the length passed in covers what
// follows: "ab$cd" types two letters. The copy that checks this still goes by its length.
TEST_F(FunctionsTest, StringsEndAtTheEotCharacterUnderStrEot) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  ASSERT_EQ(Rc(kSetSessionParameters, "STREOT,EOT=$"), kOk);
  Reply found = Call(kSearchPresentationSpace, "USER ID  ===>$ignored");
  EXPECT_EQ(found.length, At(5, 2) + 1);
  EXPECT_EQ(Rc(kSearchPresentationSpace, "USER ID"), kParameterError);  // a NUL before the EOT
  EXPECT_EQ(Rc(kSendKey, "ab$cd"), kOk);
  EXPECT_EQ(Copy(At(5, 16) + 1, 4), "ab  ");
}

// The last cell copied, position + length - 1, may be at most 1920. {1920, 1} just fits, while
// {1920, 2} and {2, 1920} would both end at 1921. A length of 0 is refused as well.
TEST_F(FunctionsTest, CopyToStringChecksPositionThenLength) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  struct Case {
    int position;
    int length;
    std::uint16_t rc;
  } cases[] = {
      {1, 1920, kOk}, {1920, 1, kOk}, {0, 1, kInvalidPosition}, {1921, 1, kInvalidPosition},
      {1, 0, kParameterError}, {1920, 2, kParameterError}, {2, 1920, kParameterError},
  };
  for (const Case& c : cases) {
    std::uint16_t fn = kCopyPresentationSpaceToString;
    std::uint16_t length = static_cast<std::uint16_t>(c.length);
    // One variable carries the position in and the return code out, so the position must be set
    // anew before each call.
    std::uint16_t rc = static_cast<std::uint16_t>(c.position);
    std::string buffer(2000, '\0');
    client_.Call(&fn, buffer.data(), &length, &rc);
    EXPECT_EQ(rc, c.rc) << c.position << "," << c.length;
  }
}

// "USER ID" is seven characters, so the last three of the ten # signs stay and no NUL is put after
// the text. The NUL that ends the comparison is the array's own.
TEST_F(FunctionsTest, CopyToStringWritesOnlyTheCharactersAskedFor) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  std::uint16_t fn = kCopyPresentationSpaceToString, length = 7, rc = At(5, 2) + 1;
  char buffer[] = "##########";
  client_.Call(&fn, buffer, &length, &rc);
  EXPECT_EQ(rc, kOk);
  EXPECT_STREQ(buffer, "USER ID###");
}

// Options may be in either case and parted by commas or blanks. In the second string ATTRB and
// NWAIT count, while BOGUS, ESC= and ESC=ab do not, which gives 2. The valid ones take effect
// despite the error, and the escape stays # from the first call.
TEST_F(FunctionsTest, SetParametersCountsTheValidOptions) {
  Reply all = Call(kSetSessionParameters, "  noattrb,TWAIT  SEARCHALL ESC=#");
  EXPECT_EQ(all.rc, kOk);
  EXPECT_EQ(all.length, 4);
  Reply some = Call(kSetSessionParameters, "ATTRB BOGUS ESC= ESC=ab NWAIT");
  EXPECT_EQ(some.rc, kParameterError);
  EXPECT_EQ(some.length, 2);
  EXPECT_TRUE(client_.params.attributes);
  EXPECT_EQ(client_.params.wait, WaitMode::kNoWait);
  EXPECT_EQ(client_.params.escape, '#');
  EXPECT_EQ(Rc(kSetSessionParameters, ""), kParameterError);
}

// Opposites such as TRON and TROFF may stand in one string, and each is counted: fifteen plain
// words and two with a value make 17.
TEST_F(FunctionsTest, EveryEditorOptionWordIsAccepted) {
  Reply reply = Call(kSetSessionParameters,
                     "NOATTRB ATTRB CONLOG CONPHYS STRLEN STREOT SEARCHALL SEARCHFROM AUTORESET NORESET "
                     "TROFF TRON TWAIT LWAIT NWAIT EOT=x ESC=@");
  EXPECT_EQ(reply.rc, kOk);
  EXPECT_EQ(reply.length, 17);
}

// With # as escape, "a@b##c#T" types a@b, then one # for the doubled escape, then c, and #T tabs
// on. "#@" is refused because @ names no key after the new escape.
TEST_F(FunctionsTest, AnotherEscapeCharacterMakesTheAtSignPlain) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  ASSERT_EQ(Rc(kSetSessionParameters, "ESC=#"), kOk);
  EXPECT_EQ(Rc(kSendKey, "a@b##c#T"), kOk);
  EXPECT_EQ(Copy(At(5, 16) + 1, 8), "a@b#c   ");
  EXPECT_EQ(Rc(kSendKey, "#@"), kParameterError);
}

TEST_F(FunctionsTest, ReserveAndRelease) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kReserve), kOk);
  // Meanwhile the keyboard is this program's: another one's keys and its
  // own reservation are refused until it releases the session.
  Client other(library_);
  std::uint16_t fn = kConnect, length = 1, rc = 0;
  char text[] = "A";
  other.Call(&fn, text, &length, &rc);
  ASSERT_EQ(rc, kOk);
  // The same one-character text now serves as a key to type, where before it was the session's
  // letter.
  fn = kSendKey;
  other.Call(&fn, text, &length, &rc);
  EXPECT_EQ(rc, kInputInhibited);
  fn = kReserve;
  other.Call(&fn, text, &length, &rc);
  EXPECT_EQ(rc, kInputInhibited);
  EXPECT_EQ(Rc(kRelease), kOk);
  fn = kSendKey;
  other.Call(&fn, text, &length, &rc);
  EXPECT_EQ(rc, kOk);
  // A free session can still refuse a reservation: the lock left by a refused key is enough, even
  // when the caller itself caused it.
  ASSERT_EQ(Rc(kSetSessionParameters, "NORESET"), kOk);
  ASSERT_EQ(Rc(kSendKey, "@0@Lx"), kInputInhibited);
  EXPECT_EQ(Rc(kReserve), kInputInhibited);
}

// The model number comes back in the length, not in the data.
TEST_F(FunctionsTest, QueryModelAnswersModelTwo) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  Reply reply = Call(kQueryModel);
  EXPECT_EQ(reply.rc, kOk);
  EXPECT_EQ(reply.length, 2);
}

// No session is connected here, so an unknown number is refused as such before the connection is
// looked at. A connect without a name is answered like one to a letter that has no session.
TEST_F(FunctionsTest, UnknownFunctionsAndMissingReferences) {
  EXPECT_EQ(Rc(14), kInvalidFunction);
  EXPECT_EQ(Rc(0), kInvalidFunction);
  std::uint16_t fn = kConnect, length = 1, rc = 0;
  client_.Call(&fn, nullptr, &length, &rc);
  EXPECT_EQ(rc, kNotConnected);
  client_.Call(nullptr, nullptr, &length, &rc);
  EXPECT_EQ(rc, kParameterError);
  client_.Call(&fn, nullptr, &length, nullptr);  // nowhere to answer: nothing happens
}

// Each row lists the codes its function may return. kOk and kSystemError are in all of them, and
// kLengthError in that of kCopyStringToPresentationSpace alone.
TEST(FunctionTable, ServesTheFunctionsOnceEachAndOnlyTableCodes) {
  std::set<std::uint16_t> seen;
  for (const FunctionRow& row : FunctionTable()) {
    // insert gives false in second when the number is already in the set, which is how a function
    // listed twice is caught.
    EXPECT_TRUE(seen.insert(row.function).second) << row.name;
    EXPECT_TRUE(row.Allows(kOk)) << row.name;
    EXPECT_TRUE(row.Allows(kSystemError)) << row.name;
    EXPECT_EQ(row.Allows(kLengthError), row.function == kCopyStringToPresentationSpace) << row.name;
  }
  // The comparison is exact both ways, so a row added to or taken from the table must be matched
  // here. 14 is absent, in line with the invalid function above.
  EXPECT_EQ(seen, (std::set<std::uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 22, 40, 253}));
  EXPECT_TRUE(FindFunction(kSearchPresentationSpace)->Allows(kStringNotFound));
  EXPECT_FALSE(FindFunction(kSendKey)->Allows(kStringNotFound));
}

}  // namespace
}  // namespace cobbret::testing
