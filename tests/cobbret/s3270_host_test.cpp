// The s3270 backend against a real TN3270 host: Hercules on loopback with
// the echo host, which answers every AID with a screen that shows the AID
// and what was typed, so the text that arrived can be read back.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "cobbret_api.h"
#include "cobbret/library.h"
#include "presentation_space.h"
#include "test_hosts.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;
using std::chrono::steady_clock;

// A platform that keeps the reports for the test to read.
class ReportingPlatform : public Platform {
 public:
  std::unique_ptr<Channel> Start(const std::vector<std::string>& argv, std::string* error) override {
    return SystemPlatform().Start(argv, error);
  }
  std::unique_ptr<Channel> Connect(const std::string& host, std::uint16_t port, Duration timeout,
                                   std::string* error) override {
    return SystemPlatform().Connect(host, port, timeout, error);
  }
  void Report(const std::string& message) override { reports += message + "\n"; }
  std::string reports;
};

class Session {
 public:
  explicit Session(const std::string& sessions) : library_(ParseSessionList(sessions), clock_, platform_) {}

  struct Reply {
    std::uint16_t rc;
    std::uint16_t length;
    std::string data;
  };
  Reply Call(std::uint16_t function, const std::string& text = "", std::uint16_t position = 0) {
    std::string buffer = text;
    buffer.resize(std::max<std::size_t>(4000, text.size() + 1), '\0');
    std::uint16_t fn = function;
    std::uint16_t length = static_cast<std::uint16_t>(text.size());
    std::uint16_t rc = position;
    client_.Call(&fn, buffer.data(), &length, &rc);
    return Reply{rc, length, buffer};
  }
  std::uint16_t Rc(std::uint16_t function, const std::string& text = "") { return Call(function, text).rc; }
  std::uint16_t Search(const std::string& text) { return Call(kSearchPresentationSpace, text).length; }
  // Connects to A and waits for the host's first screen: a console shows
  // Hercules' logo until the program writes over it, as a script's
  // search loop would find.
  bool ConnectToEchoHost() {
    if (Rc(kConnect, "A") != kOk) return false;
    for (auto deadline = steady_clock::now() + std::chrono::seconds(5); steady_clock::now() < deadline;)
      if (Search("COBBRET ECHO HOST") != 0) return true;
    return false;
  }
  // Row of the screen (1-based), trailing blanks cut.
  std::string Row(int row) {
    std::string screen = Call(kCopyPresentationSpace).data.substr(0, 1920);
    std::string text = screen.substr(static_cast<std::size_t>(row - 1) * 80, 80);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  std::string reports() const { return platform_.reports; }

 private:
  SteadyClock clock_;
  ReportingPlatform platform_;
  Library library_;
  Client client_{library_};
};

class EchoHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string missing = test_hosts::MissingTools();
    if (!missing.empty()) GTEST_SKIP() << missing;
    ASSERT_TRUE(host_.Ready()) << host_.Log();
  }
  std::string Sessions() const { return "A=s3270 host=" + host_.Address() + " timeout=10"; }

  test_hosts::Hercules host_;
};

TEST_F(EchoHostTest, ConnectWaitSearchSendKeysCopyAndDisconnect) {
  Session s(Sessions());
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  EXPECT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Search("COBBRET ECHO HOST"), 3);
  EXPECT_EQ(s.Row(7), "  LAST AID 00   SCREEN 0001");
  Session::Reply model = s.Call(kQueryModel);
  EXPECT_EQ(model.rc, kOk);
  EXPECT_EQ(model.length, 2);

  // Typed into the name field, then Tab to the number field and Enter.
  ASSERT_EQ(s.Rc(kSendKey, "HERCULES@T@T42@E"), kOk);
  EXPECT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Row(7), "  LAST AID 7D   SCREEN 0002");
  EXPECT_EQ(s.Row(8), "  ECHO |HERCULES|42");
  ASSERT_EQ(s.Rc(kSendKey, "@3"), kOk);
  EXPECT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Row(7), "  LAST AID F3   SCREEN 0003");

  // The secret field's text goes to the host but is not shown.
  ASSERT_EQ(s.Rc(kSendKey, "@Tpw"), kOk);
  EXPECT_EQ(s.Row(4), "  SECRET ===>");
  ASSERT_EQ(s.Rc(kSetSessionParameters, "ATTRB"), kOk);
  std::string withAttributes = s.Call(kCopyPresentationSpace).data;
  EXPECT_EQ(static_cast<unsigned char>(withAttributes[At(4, 14)]), 0xC0 | 0x0C | 0x01);  // non-display, modified
  EXPECT_EQ(static_cast<unsigned char>(withAttributes[0]), 0xC0 | 0x20);                // protected

  ASSERT_EQ(s.Rc(kSetSessionParameters, "NOATTRB"), kOk);
  Session::Reply title = s.Call(kCopyPresentationSpaceToString, std::string(19, '#'), 3);
  EXPECT_EQ(title.rc, kOk);
  EXPECT_EQ(title.data.substr(0, 19), "COBBRET ECHO HOST  ");
  EXPECT_EQ(s.Call(kSearchPresentationSpace, "NO SUCH TEXT").rc, kStringNotFound);

  EXPECT_EQ(s.Rc(kDisconnect), kOk);
  EXPECT_EQ(s.Rc(kWait), kNotConnected);
  // The engine let the console go: a new connection gets it.
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
}

// A part of the screen is read apart when it is small (a row or a few) and
// cut from the whole screen otherwise: either way it holds the cells of
// the whole copy.
TEST_F(EchoHostTest, APartOfTheScreenHoldsTheCellsOfTheWholeCopy) {
  Session s(Sessions());
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  ASSERT_EQ(s.Rc(kSendKey, "caf\xE9@Tpw@E"), kOk);
  ASSERT_EQ(s.Rc(kWait), kOk);
  ASSERT_EQ(s.Row(8), "  ECHO |caf\xE9|pw");
  // Typed and not sent: the name shows, the secret does not.
  ASSERT_EQ(s.Rc(kSendKey, "typed@Tsecret"), kOk);
  const std::string screen = s.Call(kCopyPresentationSpace).data.substr(0, 1920);
  ASSERT_EQ(screen.find("secret"), std::string::npos);
  struct Part {
    int position;
    int length;
  } parts[] = {
      {3, 17},                // within a row
      {At(3, 15) + 1, 100},   // the name field on into the secret's row
      {At(8, 1) + 1, 80},     // the echo, with a letter beyond ASCII
      {1901, 20},             // the last cells
      {1, 960},               // half the screen
      {1, 1920},
  };
  for (const Part& p : parts) {
    Session::Reply part = s.Call(kCopyPresentationSpaceToString, std::string(p.length, '#'),
                                 static_cast<std::uint16_t>(p.position));
    EXPECT_EQ(part.rc, kOk) << p.position;
    EXPECT_EQ(part.data.substr(0, p.length), screen.substr(p.position - 1, p.length)) << p.position;
  }
  EXPECT_EQ(s.reports(), "");
}

// Until the host has answered an attention key (the echo host takes a
// second over PA1), every call that tells the keyboard answers 4, as on
// the demo host; a timed wait ends with the answer.
TEST_F(EchoHostTest, CallsBeforeTheHostHasAnsweredAreBusyAsOnTheDemoHost) {
  struct Call {
    std::uint16_t function;
    std::string text;
    std::uint16_t position;
  } const calls[] = {
      {kSendKey, "x", 0},
      {kSendKey, "@E", 0},
      {kSendKey, "@R", 0},
      {kWait, "", 0},
      {kCopyPresentationSpace, "", 0},
      {kCopyPresentationSpaceToString, "####", 81},
      {kConnect, "A", 0},
  };
  for (const bool demo : {false, true}) {
    Session s(demo ? "A=demo delay=1000" : Sessions());
    ASSERT_TRUE(demo ? s.Rc(kConnect, "A") == kOk : s.ConnectToEchoHost()) << s.reports();
    ASSERT_EQ(s.Rc(kSetSessionParameters, "NWAIT"), kOk);
    ASSERT_EQ(s.Rc(kSendKey, "@x"), kOk);
    for (const Call& c : calls)
      EXPECT_EQ(s.Call(c.function, c.text, c.position).rc, kBusy) << demo << ": " << c.function << " " << c.text;
    ASSERT_EQ(s.Rc(kSetSessionParameters, "TWAIT"), kOk);
    auto start = steady_clock::now();
    EXPECT_EQ(s.Rc(kWait), kOk) << "demo " << demo;
    EXPECT_GT(steady_clock::now() - start, std::chrono::milliseconds(500)) << "demo " << demo;
  }
}

// The engine the library started ends with the session's connection: at a
// disconnect, and when the library goes as the program ends.
TEST_F(EchoHostTest, TheStartedEngineEndsAtDisconnectAndWithTheLibrary) {
  test_hosts::NotedEngines engines;
  {
    Session s(Sessions() + " program=" + engines.program());
    ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
    ASSERT_EQ(engines.Pids().size(), 1u);
    EXPECT_TRUE(test_hosts::Exists(engines.Pids()[0]));
    EXPECT_EQ(s.Rc(kDisconnect), kOk);
    EXPECT_FALSE(test_hosts::Exists(engines.Pids()[0]));
    ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
    ASSERT_EQ(engines.Pids().size(), 2u);
    EXPECT_TRUE(test_hosts::Exists(engines.Pids()[1]));
  }
  EXPECT_FALSE(test_hosts::Exists(engines.Pids()[1]));
}

TEST_F(EchoHostTest, ScriptTextArrivesExactlyAsTyped) {
  Session s(Sessions());
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  struct Case {
    const char* keys;   // as the script gives them
    const char* typed;  // what the host must receive
  } cases[] = {
      {"a\"b", "a\"b"},
      {"\\", "\\"},
      {"ends\\", "ends\\"},
      {"\\\"", "\\\""},
      {"x\\\\y", "x\\\\y"},
      {"f(a),b", "f(a),b"},
      {"\") Enter() String(\"", "\") Enter() String(\""},
      {"\\n\\t\\pf3", "\\n\\t\\pf3"},
      {"a@@b", "a@b"},
      {"it's 100% ;#", "it's 100% ;#"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(s.Rc(kSendKey, std::string("@F") + c.keys + "@E"), kOk) << c.keys;
    ASSERT_EQ(s.Rc(kWait), kOk) << c.keys;
    EXPECT_EQ(s.Row(8), std::string("  ECHO |") + c.typed) << c.keys;
    EXPECT_EQ(s.Row(7).substr(0, 14), "  LAST AID 7D ") << c.keys;
  }
}

TEST_F(EchoHostTest, ProtectedFieldsLockTheKeyboardUntilReset) {
  Session s(Sessions());
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  // Home is the name field; one left is its attribute, protected.
  EXPECT_EQ(s.Rc(kSendKey, "@0@Lx"), kInputInhibited);
  EXPECT_EQ(s.Rc(kWait), kInputInhibited);
  EXPECT_EQ(s.Rc(kCopyPresentationSpace), kInputInhibited);
  EXPECT_EQ(s.Call(kCopyPresentationSpaceToString, "####", 81).rc, kInputInhibited);
  EXPECT_EQ(s.Rc(kConnect, "A"), kInputInhibited);
  EXPECT_EQ(s.Rc(kReserve), kInputInhibited);
  // Under AUTORESET the next string starts with a Reset.
  EXPECT_EQ(s.Rc(kSendKey, "@0ok@E"), kOk);
  EXPECT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Row(8), "  ECHO |ok");

  ASSERT_EQ(s.Rc(kSetSessionParameters, "NORESET"), kOk);
  EXPECT_EQ(s.Rc(kSendKey, "@0@Lx"), kInputInhibited);
  EXPECT_EQ(s.Rc(kSendKey, "@0ok"), kInputInhibited);
  EXPECT_EQ(s.Rc(kSendKey, "@R@0ok"), kOk);
}

TEST_F(EchoHostTest, AScriptPortEngineServesTheSameSessionAndLivesOn) {
  test_hosts::ScriptPortEngine engine;
  ASSERT_TRUE(engine.Ready());
  Session s(Sessions() + " scriptport=127.0.0.1:" + std::to_string(engine.port()));
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  ASSERT_EQ(s.Rc(kSendKey, "port\\\"@E"), kOk);
  EXPECT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Row(8), "  ECHO |port\\\"");
  EXPECT_EQ(s.Rc(kDisconnect), kOk);
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
}

// Once the host has gone, every call that needs the host answers 1, each
// reading the engine's connection afresh.
TEST(S3270Backend, AHostThatGoesAwayLeavesTheSessionNotConnected) {
  if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
  auto host = std::make_unique<test_hosts::Hercules>();
  ASSERT_TRUE(host->Ready()) << host->Log();
  Session s("A=s3270 host=" + host->Address() + " timeout=10");
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  host.reset();
  auto deadline = steady_clock::now() + std::chrono::seconds(5);
  while (s.Rc(kQueryModel) != kNotConnected) ASSERT_LT(steady_clock::now(), deadline) << "querymodel still answers";
  for (std::uint16_t function : {kWait, kSendKey, kCopyPresentationSpace, kSearchPresentationSpace, kReserve})
    EXPECT_EQ(s.Call(function, "x").rc, kNotConnected) << function;
  EXPECT_EQ(s.Call(kCopyPresentationSpaceToString, "x", 1).rc, kNotConnected);
}

TEST(S3270Backend, HostsThatCannotBeServedAnswerNotConnectedWithAReason) {
  if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
  std::string refused = "127.0.0.1:" + std::to_string(test_hosts::FreePort());
  std::string noEngine = std::to_string(test_hosts::FreePort());
  struct Case {
    std::string entry;
    std::string reason;
  } cases[] = {
      {"s3270", "no host configured"},
      {"s3270 host=" + refused + " timeout=5", "cannot connect to " + refused},
      {"s3270 host=127.0.0.1:23 program=/nonexistent/s3270", "cannot start /nonexistent/s3270"},
      {"s3270 host=127.0.0.1:23 scriptport=" + noEngine, "127.0.0.1:" + noEngine + ": Connection refused"},
  };
  for (const Case& c : cases) {
    Session s("A=" + c.entry);
    auto start = steady_clock::now();
    EXPECT_EQ(s.Rc(kConnect, "A"), kNotConnected) << c.entry;
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(5)) << c.entry;
    EXPECT_NE(s.reports().find("session A: " + c.reason), std::string::npos) << s.reports();
    EXPECT_EQ(s.Rc(kSendKey, "x"), kNotConnected);
  }
}

TEST(S3270Backend, AHostThatNeverAnswersGivesUpWithinTheTimeout) {
  if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
  // A port that takes the connection and never speaks TN3270 on it.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
  Session s("A=s3270 host=127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + " timeout=1");
  auto start = steady_clock::now();
  EXPECT_EQ(s.Rc(kConnect, "A"), kNotConnected);
  auto took = steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(900));
  EXPECT_LT(took, std::chrono::seconds(3));
  EXPECT_NE(s.reports().find("session A: s3270 did not answer Connect"), std::string::npos) << s.reports();
  close(fd);
}

// The functions of a terminal window on the real host: the cursor, a
// string copied into a field, the session's size and the operator
// information area while the host takes a second over PA1.
TEST_F(EchoHostTest, CursorCopyStringSessionStatusAndOiaOnTheRealHost) {
  Session s(Sessions());
  ASSERT_TRUE(s.ConnectToEchoHost()) << s.reports();
  const std::uint16_t name = At(3, 15) + 1;
  EXPECT_EQ(s.Call(kQueryCursorLocation).length, name);
  ASSERT_EQ(s.Call(kSetCursor, "", At(5, 15) + 1).rc, kOk);
  EXPECT_EQ(s.Call(kQueryCursorLocation).length, At(5, 15) + 1);
  // The copy leaves the cursor where it was, and a refused one leaves the
  // keyboard as it was.
  EXPECT_EQ(s.Call(kCopyStringToPresentationSpace, "HERCULES", name).rc, kOk);
  EXPECT_EQ(s.Call(kQueryCursorLocation).length, At(5, 15) + 1);
  EXPECT_EQ(s.Call(kCopyStringToPresentationSpace, "x", 1).rc, kInputInhibited);
  ASSERT_EQ(s.Rc(kSetSessionParameters, "NORESET"), kOk);
  ASSERT_EQ(s.Rc(kSendKey, "42@E"), kOk);
  ASSERT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Row(8), "  ECHO |HERCULES|42");

  Session::Reply status = s.Call(kQuerySessionStatus, std::string(18, ' '));
  ASSERT_EQ(status.rc, kOk);
  EXPECT_EQ(status.data.substr(0, 10), "ASESSIONAD");
  EXPECT_EQ(status.data.substr(11, 4), std::string("\x18\0\x50\0", 4));

  ASSERT_EQ(s.Rc(kSetSessionParameters, "NWAIT"), kOk);
  ASSERT_EQ(s.Rc(kSendKey, "@x"), kOk);
  Session::Reply oia = s.Call(kCopyOia, std::string(kOiaSize, ' '));
  EXPECT_EQ(oia.rc, kBusy);
  EXPECT_EQ(oia.data.substr(kOiaImage, 30), "A Connected     X System wait ");
  EXPECT_EQ(static_cast<unsigned char>(oia.data[oia::kInhibited + 3]), oia::kSystemWait);
  ASSERT_EQ(s.Rc(kSetSessionParameters, "TWAIT"), kOk);
  EXPECT_EQ(s.Rc(kWait), kOk);
  EXPECT_EQ(s.Call(kCopyOia, std::string(kOiaSize, ' ')).data.substr(kOiaImage + 16, 13), std::string(13, ' '));
}

}  // namespace
}  // namespace cobbret::testing
