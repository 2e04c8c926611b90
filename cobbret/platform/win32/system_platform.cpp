// The platform under Windows: TCP connections through Winsock, and
// reports to the debugger's output. A program with pipes cannot be started
// from here (Wine cannot start a Linux program that way), so a backend
// reaches its engine through a port the engine listens on.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "platform.h"
#include "platform/win32/system_message.h"

namespace cobbret {
namespace {

using std::chrono::steady_clock;

// Codes the system has no text for still give a usable message, such as "socket error 10061", so
// callers never print an empty reason.
std::string SocketError(int code) {
  std::string message = SystemMessage(static_cast<DWORD>(code));
  return message.empty() ? "socket error " + std::to_string(code) : message;
}

// select()'s timeout until deadline; null for none.
timeval* SelectTimeout(std::optional<TimePoint> deadline, timeval* tv) {
  // A null timeval makes select() wait without limit. Otherwise the time left is rounded up, so a
  // wait does not end just short of the deadline, and a deadline already past becomes zero, which
  // makes select() a mere poll. One wait is capped at 1000 seconds, which fits the 32-bit fields.
  // With 1.5 seconds left, tv is 1 second and 500000 microseconds.
  if (!deadline) return nullptr;
  auto left = std::chrono::ceil<std::chrono::microseconds>(*deadline - steady_clock::now()).count();
  if (left < 0) left = 0;
  if (left > 1000000000LL) left = 1000000000LL;
  tv->tv_sec = static_cast<long>(left / 1000000);
  tv->tv_usec = static_cast<long>(left % 1000000);
  return tv;
}

// Owns a connected socket in blocking mode and closes it when destroyed; copying is ruled out
// because a second owner would close the same handle again.
class WinsockChannel : public Channel {
 public:
  explicit WinsockChannel(SOCKET s) : s_(s) {}
  ~WinsockChannel() override { closesocket(s_); }
  WinsockChannel(const WinsockChannel&) = delete;
  WinsockChannel& operator=(const WinsockChannel&) = delete;

  // send() may take only part of the data, so the rest is offered again until nothing is left.
  // Empty data succeeds without a call. After false, an unknown part may already have gone out.
  bool Send(std::string_view data) override {
    while (!data.empty()) {
      int n = send(s_, data.data(), static_cast<int>(data.size()), 0);
      if (n <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // Appends at most one buffer of bytes to into, and touches it only when the result is kData.
  // Data already waiting is returned even when the deadline has passed.
  Received Receive(std::string& into, std::optional<TimePoint> deadline) override {
    char buffer[16384];
    // What has arrived already is taken without waiting: under Wine a
    // select() costs a good part of a millisecond.
    u_long waiting = 0;
    if (ioctlsocket(s_, FIONREAD, &waiting) == 0 && waiting > 0) return Take(into, buffer, sizeof buffer);
    // A wait of a second or more: a plain blocking receive with a timeout,
    // which Wine wakes far sooner than a select().
    if (!deadline || *deadline - steady_clock::now() >= std::chrono::seconds(1)) {
      DWORD timeout = 0;  // none
      if (deadline)
        timeout = static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(*deadline - steady_clock::now()).count());
      // Timeouts are compared in whole seconds to save a system call on most receives: with 119990
      // set, 119200 leaves the option alone, while 118900 sets it anew.
      if (timeout / 1000 != receiveTimeout_ / 1000) {
        setsockopt(s_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
        receiveTimeout_ = timeout;
      }
      int n = recv(s_, buffer, sizeof buffer, 0);
      if (n > 0) {
        into.append(buffer, static_cast<std::size_t>(n));
        return Received::kData;
      }
      // Zero bytes means that the peer closed its side; errors other than the timeout count as
      // closed too.
      return n < 0 && WSAGetLastError() == WSAETIMEDOUT ? Received::kTimedOut : Received::kClosed;
    }
    // Here a deadline exists and is less than a second away or already past.
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s_, &readable);
    timeval tv{};
    int ready = select(0, &readable, nullptr, nullptr, SelectTimeout(deadline, &tv));
    if (ready < 0) return Received::kClosed;
    if (ready == 0) return Received::kTimedOut;
    // A socket also turns readable when the peer closes; Take then gets zero bytes and reports
    // kClosed.
    return Take(into, buffer, sizeof buffer);
  }

 private:
  // To be called only once select() or FIONREAD has shown something to fetch, as recv() could
  // otherwise block past the caller's deadline.
  Received Take(std::string& into, char* buffer, int size) {
    int n = recv(s_, buffer, size, 0);
    if (n <= 0) return Received::kClosed;
    into.append(buffer, static_cast<std::size_t>(n));
    return Received::kData;
  }

  SOCKET s_;
  DWORD receiveTimeout_ = 0;  // SO_RCVTIMEO as last set, in milliseconds (0: none)
};

// Owns the listening socket. The port is handed in because the system chose it when Listen bound
// the socket.
class LoopbackListener : public Listener {
 public:
  LoopbackListener(SOCKET s, std::uint16_t port) : s_(s), port_(port) {}
  ~LoopbackListener() override { closesocket(s_); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  std::uint16_t Port() const override { return port_; }

  std::unique_ptr<Channel> Accept(std::optional<TimePoint> deadline) override {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s_, &readable);
    timeval tv{};
    // Null covers a passed deadline and a failure alike; the listener stays open, so Accept can be
    // called again. Winsock ignores the first argument of select().
    if (select(0, &readable, nullptr, nullptr, SelectTimeout(deadline, &tv)) <= 0) return nullptr;
    SOCKET s = accept(s_, nullptr, nullptr);
    if (s == INVALID_SOCKET) return nullptr;
    BOOL one = TRUE;
    // Small messages go out at once instead of being held back to be joined with later ones.
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
    return std::make_unique<WinsockChannel>(s);
  }

 private:
  SOCKET s_;
  std::uint16_t port_;
};

class WinsockPlatform : public Platform {
 public:
  WinsockPlatform() {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~WinsockPlatform() override {
    // WSACleanup must match a successful WSAStartup, hence the flag.
    if (started_) WSACleanup();
  }

  // Always fails, with advice in *error on how to reach the program instead.
  std::unique_ptr<Channel> Start(const std::vector<std::string>& argv, std::string* error) override {
    *error = "cannot start " + (argv.empty() ? std::string("a program") : argv[0]) +
             " from here: start it with a script port and name that port (scriptport=)";
    return nullptr;
  }

  std::unique_ptr<Channel> Connect(const std::string& host, std::uint16_t port, Duration timeout,
                                   std::string* error) override {
    std::string where = host + ":" + std::to_string(port);
    if (!started_) {
      *error = where + ": Winsock is not available";
      return nullptr;
    }
    addrinfo hints{};
    // Both IPv4 and IPv6 addresses are accepted, and tried in the order the lookup gives them.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
      *error = where + ": " + SocketError(WSAGetLastError());
      return nullptr;
    }
    // The clock starts after the name lookup, whose time is not counted. All addresses share this
    // one deadline rather than getting the full timeout each.
    TimePoint deadline = steady_clock::now() + timeout;
    *error = where + ": no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
      SOCKET s = ConnectOne(*a, deadline, error);
      // ConnectOne has put its reason in *error, so after the last failure the caller sees the
      // reason of the last address tried.
      if (s == INVALID_SOCKET) continue;
      freeaddrinfo(found);
      BOOL one = TRUE;
      setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
      return std::make_unique<WinsockChannel>(s);
    }
    freeaddrinfo(found);
    *error = where + ": " + *error;
    return nullptr;
  }

  std::unique_ptr<Listener> Listen(std::string* error) override {
    if (!started_) {
      *error = "loopback port: Winsock is not available";
      return nullptr;
    }
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    // The port in address is still zero, so bind() lets the system pick a free one and
    // getsockname() reads it back. The error code is fetched before closesocket(), which could
    // replace it.
    if (s == INVALID_SOCKET || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(s, 16) != 0 || getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      *error = "loopback port: " + SocketError(WSAGetLastError());
      if (s != INVALID_SOCKET) closesocket(s);
      return nullptr;
    }
    return std::make_unique<LoopbackListener>(s, ntohs(address.sin_port));
  }

  // Not the library's report box: a host that cannot be reached is the
  // runner's to tell ("Failed to connect to session."), and a box here
  // would hold the call until someone answers it.
  void Report(const std::string& message) override {
    std::string line = "cobbret: " + message + "\n";
    OutputDebugStringA(line.c_str());
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
  }

 private:
  // A connected, blocking socket, or INVALID_SOCKET with the reason in *error.
  static SOCKET ConnectOne(const addrinfo& a, TimePoint deadline, std::string* error) {
    SOCKET s = socket(a.ai_family, a.ai_socktype, a.ai_protocol);
    if (s == INVALID_SOCKET) {
      *error = SocketError(WSAGetLastError());
      return INVALID_SOCKET;
    }
    // A blocking connect() could outlast the deadline; in this mode it returns at once with
    // WSAEWOULDBLOCK and select() does the waiting.
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    int code = 0;
    if (connect(s, a.ai_addr, static_cast<int>(a.ai_addrlen)) != 0) {
      code = WSAGetLastError();
      if (code == WSAEWOULDBLOCK) {
        fd_set writable, failed;
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        FD_SET(s, &writable);
        // Winsock reports a failed connect in the exception set, not in the writable one, so
        // without this a refusal would look like a timeout.
        FD_SET(s, &failed);
        timeval tv{};
        int ready = select(0, nullptr, &writable, &failed, SelectTimeout(deadline, &tv));
        if (ready == 0) {
          code = WSAETIMEDOUT;
        } else if (ready < 0) {
          code = WSAGetLastError();
        } else {
          int soError = 0;
          int size = sizeof soError;
          getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&soError), &size);
          // A socket in the failed set must not pass as connected, so a missing error code is
          // replaced by WSAECONNREFUSED.
          code = FD_ISSET(s, &failed) && soError == 0 ? WSAECONNREFUSED : soError;
        }
      }
    }
    if (code != 0) {
      *error = SocketError(code);
      closesocket(s);
      return INVALID_SOCKET;
    }
    nonBlocking = 0;
    // WinsockChannel relies on blocking calls: left non-blocking, an idle recv() would fail at
    // once and be taken for a closed connection.
    ioctlsocket(s, FIONBIO, &nonBlocking);
    return s;
  }

  bool started_ = false;
};

}  // namespace

Platform& SystemPlatform() {
  // Built on the first call, so Winsock starts only when needed, and shared by all later callers
  // until the program exits.
  static WinsockPlatform platform;
  return platform;
}

}  // namespace cobbret
