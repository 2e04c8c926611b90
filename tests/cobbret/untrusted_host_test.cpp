// A session host that answers more than a call has room for: the program
// takes nothing of it, loses the session and says why, so no host can
// write past the end of a program's buffer.
#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cobbret_api.h"
#include "hllapi_fixture.h"
#include "host/host_file.h"
#include "host/wire.h"
#include "program_client.h"

namespace cobbret::testing {
namespace {

using namespace hllapi;
namespace fs = std::filesystem;

bool ReadExactly(int fd, std::size_t n, std::string* got) {
  got->assign(n, '\0');
  for (std::size_t at = 0; at < n;) {
    const ssize_t r = read(fd, got->data() + at, n - at);
    if (r <= 0) return false;
    at += static_cast<std::size_t>(r);
  }
  return true;
}

// Takes the hello and every call; each answer is return code 0, the
// first (the connect) with no data, every later one with `answerSize` bytes.
class OverlongHost {
 public:
  explicit OverlongHost(std::uint32_t answerSize) : answerSize_(answerSize) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~OverlongHost() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::uint16_t Port() const { return port_; }

 private:
  void Serve() {
    const int fd = accept(listener_, nullptr, nullptr);
    if (fd < 0) return;
    std::string hello;
    for (char c = 0; c != '\n';) {
      if (read(fd, &c, 1) != 1) return (void)close(fd);
      hello += c;
    }
    if (write(fd, "OK\n", 3) != 3) return (void)close(fd);
    std::string header, data;
    for (bool first = true; ReadExactly(fd, 15, &header); first = false) {
      std::uint32_t size = 0;
      std::memcpy(&size, header.data() + 11, 4);
      if (!ReadExactly(fd, size, &data)) break;
      const std::uint32_t answerSize = first ? 0 : answerSize_;
      const std::string answer = host::EncodeAnswer({0, 0, std::string(answerSize, 'X')});
      if (write(fd, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) break;
    }
    close(fd);
  }

  std::uint32_t answerSize_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

TEST(UntrustedHost, AnAnswerLargerThanTheCallsRoomIsRefused) {
  ReportCapture reports;
  const fs::path folder = fs::temp_directory_path() / ("cobbret-untrusted-host-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  OverlongHost hostile(60000);
  const std::string hostFile = (folder / host::kHostFileName).string();
  {
    std::ofstream out(hostFile, std::ios::binary);
    out << host::FormatHostFile({hostile.Port(), std::string(32, 'a')});
  }
  fs::permissions(hostFile, fs::perms::owner_read | fs::perms::owner_write);
  SteadyClock clock;
  Library library(ParseSessionList("*=demo delay=0"), clock);
  ProgramClient program(library, hostFile);

  std::uint16_t function = kConnect, length = 1, rc = 0;
  char letter[1] = {'A'};
  program.Call(&function, letter, &length, &rc);
  ASSERT_TRUE(program.Attached());

  // A heap buffer of just the length given: a copy past it is an overflow.
  std::vector<char> buffer(100, ' ');
  function = kCopyPresentationSpace;
  length = static_cast<std::uint16_t>(buffer.size());
  rc = 0;
  program.Call(&function, buffer.data(), &length, &rc);
  EXPECT_EQ(rc, kSystemError);
  EXPECT_FALSE(program.Attached());
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(100, ' '));
  ASSERT_FALSE(reports.Texts().empty());
  EXPECT_NE(reports.Texts().back().find("more than the call has room for"), std::string::npos);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace cobbret::testing
#endif
