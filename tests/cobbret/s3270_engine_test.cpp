// The s3270 backend against an engine that answers whatever the test makes
// it answer: replies no well-behaved s3270 gives (a started program= or a
// peer on scriptport= may be anything), which must never cost more than
// the session.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cobbret_api.h"
#include "cobbret/library.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;

// The status line of a connected session, rows x columns, in the given
// emulator mode (I 3270, L line mode).
std::string Status(int rows, int columns, char mode = 'I') {
  return "U F U C(127.0.0.1) " + std::string(1, mode) + " 2 " + std::to_string(rows) + " " +
         std::to_string(columns) + " 0 0 0x0 -";
}

// A blank screen as ReadBuffer(Ascii) gives it.
std::string Buffer(int rows, int columns) {
  std::string row = "data:";
  for (int c = 0; c < columns; ++c) row += " 41";
  std::string text;
  for (int r = 0; r < rows; ++r) text += row + "\n";
  return text;
}

// An engine in the test's hands: every action line is answered by answer().
class FakeEngine : public Platform {
 public:
  std::function<std::string(const std::string& action)> answer;
  std::string reports;

  std::unique_ptr<Channel> Start(const std::vector<std::string>&, std::string*) override {
    return std::make_unique<EngineChannel>(*this);
  }
  std::unique_ptr<Channel> Connect(const std::string&, std::uint16_t, Duration, std::string* error) override {
    *error = "no network here";
    return nullptr;
  }
  void Report(const std::string& message) override { reports += message + "\n"; }

 private:
  class EngineChannel : public Channel {
   public:
    explicit EngineChannel(FakeEngine& engine) : engine_(engine) {}
    bool Send(std::string_view data) override {
      for (char c : data) {
        if (c != '\n') {
          line_ += c;
          continue;
        }
        out_ += engine_.answer(line_);
        line_.clear();
      }
      return true;
    }
    Received Receive(std::string& into, std::optional<TimePoint>) override {
      if (out_.empty()) return Received::kClosed;
      // In pieces, as a socket gives them.
      const std::size_t n = std::min<std::size_t>(out_.size(), 1 << 16);
      into.append(out_, 0, n);
      out_.erase(0, n);
      return Received::kData;
    }

   private:
    FakeEngine& engine_;
    std::string line_;
    std::string out_;
  };
};

class S3270EngineTest : public ::testing::Test {
 protected:
  // The engine answers every action with a 24 x 80 screen in 3270 mode
  // until the test says otherwise.
  S3270EngineTest() {
    engine_.answer = [this](const std::string& action) {
      const std::string status = Status(rows, columns, mode);
      if (action.rfind("ReadBuffer", 0) == 0) return (buffer ? buffer(action) : Buffer(rows, columns)) + status + "\nok\n";
      return status + "\nok\n";
    };
  }

  std::uint16_t Call(std::uint16_t function, char* data, std::uint16_t length) {
    std::uint16_t fn = function, rc = 0;
    client_.Call(&fn, data, &length, &rc);
    return rc;
  }
  std::uint16_t Connect() {
    char name[] = "A";
    return Call(kConnect, name, 1);
  }

  int rows = 24, columns = 80;
  char mode = 'I';
  std::function<std::string(const std::string&)> buffer;  // ReadBuffer's data lines, when set
  FakeEngine engine_;
  SteadyClock clock_;
  Library library_{ParseSessionList("A=s3270 host=example timeout=1"), clock_, engine_};
  Client client_{library_};
};

// A copy into a buffer of exactly the caller's size followed by a guard
// that must stay as it was.
struct GuardedBuffer {
  explicit GuardedBuffer(std::size_t size) : bytes(size + 64, '#'), size(size) {}
  bool GuardIntact() const { return bytes.find_first_not_of('#', size) == std::string::npos; }
  std::string bytes;
  std::size_t size;
};

TEST_F(S3270EngineTest, ScreensNoTerminalHasAreRefusedBeforeAnyCopy) {
  struct Case {
    int rows, columns;
    bool served;
  } const cases[] = {
      {24, 80, true}, {27, 132, true}, {127, 129, true},  // 16383 cells, as many as s3270 takes
      {128, 128, false}, {200, 200, false}, {255, 255, false},
  };
  for (const Case& c : cases) {
    // Claimed at once, or only once the session is connected.
    for (const bool late : {false, true}) {
      rows = late ? 24 : c.rows;
      columns = late ? 80 : c.columns;
      engine_.reports.clear();
      const std::uint16_t connect = Connect();
      rows = c.rows;
      columns = c.columns;
      GuardedBuffer ps(25000);  // as large as the runner's copy
      const std::uint16_t copy = Call(kCopyPresentationSpace, ps.bytes.data(), 0);
      EXPECT_TRUE(ps.GuardIntact()) << c.rows << " x " << c.columns;
      const std::string cells = ps.bytes.substr(0, static_cast<std::size_t>(c.rows * c.columns));
      if (c.served) {
        EXPECT_EQ(connect, kOk) << c.rows << " x " << c.columns;
        EXPECT_EQ(copy, kOk) << c.rows << " x " << c.columns;
        EXPECT_EQ(cells, std::string(cells.size(), 'A')) << c.rows << " x " << c.columns;
      } else {
        EXPECT_EQ(late ? copy : connect, kNotConnected) << c.rows << " x " << c.columns;
        EXPECT_NE(engine_.reports.find(std::to_string(c.rows) + " x " + std::to_string(c.columns) +
                                       " cells, larger than a 3270 has; the session is lost"),
                  std::string::npos)
            << engine_.reports;
      }
      char none[1];
      Call(kDisconnect, none, 0);
    }
  }
}

TEST_F(S3270EngineTest, ACopyFillsNoMoreThanTheLengthTheCallerGives) {
  rows = 43;  // model 4
  ASSERT_EQ(Connect(), kOk);
  GuardedBuffer small(1920);
  EXPECT_EQ(Call(kCopyPresentationSpace, small.bytes.data(), 1920), kOk);
  EXPECT_TRUE(small.GuardIntact());
  EXPECT_EQ(small.bytes.substr(0, 1920), std::string(1920, 'A'));
  GuardedBuffer whole(43 * 80);
  EXPECT_EQ(Call(kCopyPresentationSpace, whole.bytes.data(), 0), kOk);
  EXPECT_TRUE(whole.GuardIntact());
}

// s3270 gives at most a screen's worth of data lines; a peer that sends
// more is cut off at the bound, not read until memory runs out.
TEST_F(S3270EngineTest, AReplyPastItsBoundEndsTheSession) {
  ASSERT_EQ(Connect(), kOk);
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> data;
  } const cases[] = {
      {"many long lines",
       [](const std::string&) {
         std::string lines;
         for (int i = 0; i < 5; ++i) lines += "data: " + std::string(1 << 20, 'y') + "\n";
         return lines;
       }},
      {"one endless line", [](const std::string&) { return "data: " + std::string(5 << 20, 'z'); }},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Connect(), kOk) << c.name;
    buffer = c.data;
    GuardedBuffer ps(25000);
    EXPECT_EQ(Call(kCopyPresentationSpace, ps.bytes.data(), 0), kNotConnected) << c.name;
    EXPECT_NE(engine_.reports.find("s3270 answered ReadBuffer with more than 4 MB; the session is lost"),
              std::string::npos)
        << c.name << ": " << engine_.reports;
    buffer = nullptr;
    engine_.reports.clear();
  }
}

// s3270 falls back to its line mode for a host that does not speak
// TN3270: connected to something, but not to a 3270 session.
TEST_F(S3270EngineTest, OnlyA3270ModeConnectionIsConnected) {
  mode = 'L';
  EXPECT_EQ(Connect(), kNotConnected);
  EXPECT_NE(engine_.reports.find("session A: example does not speak TN3270"), std::string::npos) << engine_.reports;
  mode = 'P';  // TN3270E before the host's BIND: a 3270 screen all the same
  EXPECT_EQ(Connect(), kOk);
  mode = 'I';
  EXPECT_EQ(Connect(), kOk);
  mode = 'C';  // the host left 3270 mode for character mode
  char none[1] = "";
  EXPECT_EQ(Call(kWait, none, 0), kNotConnected);
  GuardedBuffer ps(1920);
  EXPECT_EQ(Call(kCopyPresentationSpace, ps.bytes.data(), 0), kNotConnected);
}

}  // namespace
}  // namespace cobbret::testing
