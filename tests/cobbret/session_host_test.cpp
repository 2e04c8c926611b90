// The session host against programs attached to it: each program's own
// library is a separate one, as in separate processes, so whatever they
// share goes through the host.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "cobbret_api.h"
#include "hllapi_fixture.h"
#include "host/host_file.h"
#include "host/session_server.h"
#include "host/wire.h"
#include "program_client.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;
using std::chrono::steady_clock;
namespace fs = std::filesystem;

// One program: its own library (where it would serve itself), and the
// client that finds the host through the host file.
class Program {
 public:
  explicit Program(const std::string& hostFile) : library_(ParseSessionList("*=demo delay=0"), clock_), client_(library_, hostFile) {}

  Reply Call(std::uint16_t function, const std::string& text = "", std::uint16_t position = 0) {
    std::string buffer = text;
    buffer.resize(2000, '\0');
    std::uint16_t fn = function, length = static_cast<std::uint16_t>(text.size()), rc = position;
    client_.Call(&fn, buffer.data(), &length, &rc);
    return Reply{rc, length, buffer};
  }
  std::uint16_t Rc(std::uint16_t function, const std::string& text = "") { return Call(function, text).rc; }
  std::string Row(int row) { return Call(kCopyPresentationSpaceToString, std::string(80, ' '), static_cast<std::uint16_t>((row - 1) * 80 + 1)).data.substr(0, 80); }
  bool Attached() const { return client_.Attached(); }

 private:
  SteadyClock clock_;
  Library library_;
  ProgramClient client_;
};

class SessionHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("cobbret-host-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    hostFile_ = (folder_ / host::kHostFileName).string();
    std::string error;
    ASSERT_TRUE(server_.Start(hostFile_, &error)) << error;
  }
  void TearDown() override {
    server_.Stop();
    fs::remove_all(folder_);
  }

  ReportCapture reports_;
  fs::path folder_;
  std::string hostFile_;
  SteadyClock clock_;
  // The host's sessions answer an attention key after 30 ms.
  Library library_{ParseSessionList("*=demo delay=30 job=60 poll=0"), clock_};
  std::mutex mutex_;
  host::SessionServer server_{library_, mutex_};
};

TEST_F(SessionHostTest, ProgramsOnOneLetterShareTheHostsSession) {
  Program script(hostFile_), window(hostFile_), other(hostFile_);
  ASSERT_EQ(script.Rc(kConnect, "A"), kOk);
  EXPECT_TRUE(script.Attached());
  ASSERT_EQ(window.Rc(kConnect, "A"), kOk);
  ASSERT_EQ(other.Rc(kConnect, "A"), kOk);
  // What one types, the others see; the host's answer to one is everyone's.
  ASSERT_EQ(script.Rc(kSendKey, "demo@Tsecret"), kOk);
  EXPECT_EQ(window.Row(5).substr(15, 8), "demo    ");
  ASSERT_EQ(window.Rc(kSendKey, "@E"), kOk);
  EXPECT_EQ(other.Rc(kCopyPresentationSpace), kBusy);
  EXPECT_EQ(script.Rc(kWait), kOk);
  EXPECT_EQ(other.Call(kSearchPresentationSpace, "LOGON COMPLETE").rc, kOk);
  EXPECT_EQ(window.Call(kCopyPresentationSpace).data.substr(0, 80), script.Row(1));
  // Each program keeps its own parameters: the escape character of one
  // is a typed character to the other.
  ASSERT_EQ(script.Rc(kSetSessionParameters, "ESC=#"), kOk);
  ASSERT_EQ(script.Rc(kSendKey, "#0@"), kOk);
  EXPECT_EQ(other.Row(9).substr(13, 1), "@");
  // Another letter is another session.
  Program b(hostFile_);
  ASSERT_EQ(b.Rc(kConnect, "B"), kOk);
  EXPECT_NE(b.Call(kSearchPresentationSpace, "USER ID").rc, kStringNotFound);
}

TEST_F(SessionHostTest, WithoutAHostAProgramServesItselfAndTheHostFileIsTheUsersAlone) {
  Program alone((folder_ / "elsewhere" / host::kHostFileName).string());
  ASSERT_EQ(alone.Rc(kConnect, "A"), kOk);
  EXPECT_FALSE(alone.Attached());
  ASSERT_EQ(alone.Rc(kSendKey, "alone"), kOk);
  Program attached(hostFile_);
  ASSERT_EQ(attached.Rc(kConnect, "A"), kOk);
  EXPECT_EQ(attached.Row(5).substr(15, 8), "        ");

  std::optional<std::string> text = host::ReadHostFile(hostFile_);
  ASSERT_TRUE(text);
  std::optional<host::HostAddress> address = host::ParseHostFile(*text);
  ASSERT_TRUE(address);
  EXPECT_EQ(address->port, server_.Port());
#ifndef _WIN32
  struct stat file, folder;
  ASSERT_EQ(stat(hostFile_.c_str(), &file), 0);
  ASSERT_EQ(stat(folder_.c_str(), &folder), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
#endif
  // A host that ended without its file leaves programs to themselves.
  server_.Stop();
  std::string error;
  ASSERT_TRUE(host::WritePrivateFile(hostFile_, *text, &error)) << error;
  Program late(hostFile_);
  EXPECT_EQ(late.Rc(kConnect, "A"), kOk);
  EXPECT_FALSE(late.Attached());
}

TEST_F(SessionHostTest, AProgramWithoutTheSecretIsRefused) {
  std::optional<host::HostAddress> address = host::ParseHostFile(*host::ReadHostFile(hostFile_));
  ASSERT_TRUE(address);
  std::string forged = (folder_ / "forged").string();
  std::string error;
  ASSERT_TRUE(host::WritePrivateFile(forged, host::FormatHostFile({address->port, std::string(32, '0')}), &error));
  Program stranger(forged);
  EXPECT_EQ(stranger.Rc(kConnect, "A"), kNotConnected);
  EXPECT_FALSE(stranger.Attached());
  EXPECT_EQ(stranger.Rc(kSendKey, "x"), kNotConnected);
  ASSERT_EQ(ReportCapture::Texts().size(), 1u);
  EXPECT_EQ(ReportCapture::Texts()[0], "the session host of " + forged + " refused this program");
  // Nor do calls without a hello get anything.
  std::unique_ptr<Channel> raw = SystemPlatform().Connect("127.0.0.1", address->port, Duration(2000), &error);
  ASSERT_TRUE(raw);
  ASSERT_TRUE(raw->Send(host::EncodeCall({kConnect, 1, 0, {}, "A"}) + std::string(200, 'H')));
  std::string got;
  Channel::Received received;
  while ((received = raw->Receive(got, steady_clock::now() + std::chrono::seconds(10))) == Channel::Received::kData) {
  }
  EXPECT_EQ(received, Channel::Received::kClosed);
  EXPECT_EQ(got, "");
}

// The host goes while programs wait on it and while they are between
// calls: every call answers "not connected" at once, and the next connect
// finds the program's own demo host.
TEST_F(SessionHostTest, WhenTheHostGoesEveryCallIsNotConnected) {
  Program waiting(hostFile_), idle(hostFile_);
  ASSERT_EQ(waiting.Rc(kConnect, "A"), kOk);
  ASSERT_EQ(idle.Rc(kConnect, "A"), kOk);
  ASSERT_EQ(waiting.Rc(kSetSessionParameters, "LWAIT"), kOk);
  // One program waits for the host's answer to PA1 after PA1 until the
  // host goes.
  auto start = steady_clock::now();
  std::future<std::uint16_t> wait = std::async(std::launch::async, [&] {
    for (;;) {
      std::uint16_t rc = waiting.Rc(kWait);
      if (rc != kOk) return rc;
      waiting.Rc(kSendKey, "@x");
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server_.Stop();
  ASSERT_EQ(wait.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(wait.get(), kNotConnected);
  EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(2));
  for (std::uint16_t function : {kSendKey, kWait, kCopyPresentationSpace, kSearchPresentationSpace,
                                 kCopyPresentationSpaceToString, kReserve, kRelease, kQueryModel, kDisconnect})
    EXPECT_EQ(idle.Call(function, "A").rc, kNotConnected) << function;
  EXPECT_EQ(idle.Rc(kConnect, "A"), kOk);
  EXPECT_FALSE(idle.Attached());
}

}  // namespace
}  // namespace cobbret::testing
