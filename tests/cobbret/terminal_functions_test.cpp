// The functions a terminal window and users' own programs call beside the
// runner's: the cursor, a string copied into a field, the session's status
// and the operator information area, on the demo host.
#include <gtest/gtest.h>

#include "cobbret_api.h"
#include "hllapi_fixture.h"
#include "presentation_space.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;
using std::chrono::milliseconds;

constexpr std::uint16_t kUserId = At(5, 16) + 1;  // 1-based, as programs count

class TerminalFunctionsTest : public HllapiTest {
 protected:
  std::string Oia(std::uint16_t* rc = nullptr) {
    Reply reply = Call(kCopyOia, std::string(kOiaSize, ' '));
    if (rc) *rc = reply.rc;
    return reply.data.substr(0, kOiaSize);
  }
  std::string OiaImage() { return Oia().substr(kOiaImage, 80); }
  unsigned char Byte(const std::string& oia, int offset) { return static_cast<unsigned char>(oia[offset]); }
};

TEST_F(TerminalFunctionsTest, QueryAndSetTheCursor) {
  EXPECT_EQ(Rc(kQueryCursorLocation), kNotConnected);
  EXPECT_EQ(Rc(kSetCursor, "", 1), kNotConnected);
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  Reply where = Call(kQueryCursorLocation);
  EXPECT_EQ(where.rc, kOk);
  EXPECT_EQ(where.length, kUserId);
  EXPECT_EQ(Rc(kSetCursor, "", 1920), kOk);
  EXPECT_EQ(Call(kQueryCursorLocation).length, 1920);
  for (std::uint16_t wrong : {0, 1921}) EXPECT_EQ(Rc(kSetCursor, "", wrong), kInvalidPosition) << wrong;
  // Typing goes where the cursor was set.
  ASSERT_EQ(Rc(kSetCursor, "", At(6, 16) + 1), kOk);
  ASSERT_EQ(Rc(kSendKey, "@Tx"), kOk);
  EXPECT_EQ(Call(kQueryCursorLocation).length, kUserId + 1);
  // Not while the host is at work.
  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kSetCursor, "", 1), kBusy);
}

TEST_F(TerminalFunctionsTest, CopyStringToPresentationSpaceFillsTheFieldAndLeavesTheCursor) {
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  EXPECT_EQ(Rc(kCopyStringToPresentationSpace, "demo", kUserId), kOk);
  EXPECT_EQ(Copy(kUserId, 8), "demo    ");
  EXPECT_EQ(Call(kQueryCursorLocation).length, kUserId);
  // Past the field's end the rest is left out; protected text takes nothing.
  EXPECT_EQ(Rc(kCopyStringToPresentationSpace, "123456789", kUserId), kLengthError);
  EXPECT_EQ(Copy(kUserId, 9), "12345678 ");
  EXPECT_EQ(Rc(kCopyStringToPresentationSpace, "x", 1), kInputInhibited);
  EXPECT_EQ(Row(1).substr(0, 27), " COBBRET DEMONSTRATION HOST");
  struct {
    std::string text;
    std::uint16_t position;
    std::uint16_t rc;
  } wrong[] = {{"", kUserId, kParameterError}, {"x", 0, kInvalidPosition}, {"x", 1921, kInvalidPosition}};
  for (const auto& w : wrong) EXPECT_EQ(Rc(kCopyStringToPresentationSpace, w.text, w.position), w.rc) << w.position;
  // The host reads the copied field.
  ASSERT_EQ(Rc(kCopyStringToPresentationSpace, "demo", kUserId), kOk);
  ASSERT_EQ(Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(Rc(kCopyStringToPresentationSpace, "x", kUserId), kInputInhibited);
  ASSERT_EQ(Rc(kWait), kOk);
  EXPECT_NE(Search("ENTER YOUR PASSWORD"), 0);
}

TEST_F(TerminalFunctionsTest, QuerySessionStatusOfTheConnectedSessionOrALetter) {
  EXPECT_EQ(Rc(kQuerySessionStatus, std::string(18, ' ')), kNotConnected);
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  for (std::string asked : {std::string(18, ' '), "b" + std::string(17, ' ')}) {
    Reply status = Call(kQuerySessionStatus, asked);
    ASSERT_EQ(status.rc, kOk);
    char letter = asked[0] == ' ' ? 'A' : 'B';
    EXPECT_EQ(status.data.substr(0, 10), std::string(1, letter) + "SESSION" + letter + "D");
    EXPECT_EQ(status.data.substr(10, 8), std::string("\0\x18\0\x50\0\x25\0\0", 8));
  }
  EXPECT_EQ(Rc(kQuerySessionStatus, "A"), kParameterError);
}

TEST_F(TerminalFunctionsTest, CopyOiaTellsTheConnectionTheCursorAndWhyTheKeyboardIsLocked) {
  std::uint16_t rc = 0;
  Oia(&rc);
  EXPECT_EQ(rc, kNotConnected);
  ASSERT_EQ(Rc(kConnect, "A"), kOk);
  std::string oia = Oia(&rc);
  EXPECT_EQ(rc, kOk);
  EXPECT_EQ(Byte(oia, 0), 1);
  EXPECT_EQ(oia.substr(kOiaImage, 80), "A Connected" + std::string(62, ' ') + "005/016");
  EXPECT_EQ(Byte(oia, kOiaGroups), oia::kLuLuSession | oia::kSubsystemReady);
  EXPECT_EQ(Rc(kCopyOia, "short"), kParameterError);

  // One case a reason: the keys that lock the keyboard, its text on the
  // status line and its bit in group 8, byte and mask.
  struct {
    const char* keys;
    std::uint16_t rc;
    const char* text;
    int byte;
    unsigned char bit;
  } reasons[] = {
      {"@E", kBusy, "X System wait", 4, oia::kSystemWait},
      {"@0@Lx", kInputInhibited, "X Protected field", 3, oia::kWrongPlace},
      {"@012345678@0@I1", kInputInhibited, "X Overflow", 2, oia::kTooMuchEntered},
  };
  ASSERT_EQ(Rc(kSetSessionParameters, "NORESET"), kOk);
  for (const auto& r : reasons) {
    ASSERT_EQ(Rc(kSendKey, "@R"), kOk);
    ASSERT_EQ(Rc(kWait), kOk);
    Rc(kSendKey, r.keys);
    oia = Oia(&rc);
    EXPECT_EQ(rc, r.rc) << r.text;
    EXPECT_EQ(oia.substr(kOiaImage + 16, std::string(r.text).size()), r.text);
    EXPECT_EQ(Byte(oia, oia::kInhibited + r.byte - 1), r.bit) << r.text;
    clock_.Advance(milliseconds(100));
  }
  // Insert mode shows, and Reset ends it with the lock.
  ASSERT_EQ(Rc(kSendKey, "@R@I"), kOk);
  oia = Oia();
  EXPECT_EQ(oia.substr(kOiaImage + 16, 30), std::string(24, ' ') + "Insert");
  EXPECT_EQ(Byte(oia, kOiaGroups + 6), oia::kInsertMode);
  ASSERT_EQ(Rc(kSendKey, "@R"), kOk);
  EXPECT_EQ(OiaImage().substr(16, 30), std::string(30, ' '));
  // A letter in the inquiry's account number.
  ASSERT_EQ(Rc(kSendKey, "@Tsecret@E"), kOk);
  ASSERT_EQ(Rc(kWait), kOk);
  ASSERT_EQ(Rc(kSendKey, "1@E"), kOk);
  ASSERT_EQ(Rc(kWait), kOk);
  EXPECT_EQ(Rc(kSendKey, "x"), kInputInhibited);
  oia = Oia();
  EXPECT_EQ(oia.substr(kOiaImage + 16, 14), "X Numeric only");
  EXPECT_EQ(Byte(oia, oia::kInhibited + 1), oia::kNumericField);
}

}  // namespace
}  // namespace cobbret::testing
