// The platform on a POSIX system: programs started on one end of a socket
// pair (so a write to a program that has ended fails instead of raising
// SIGPIPE) that end with the program that started them, and TCP
// connections that acknowledge at once. Every descriptor opened here is
// close-on-exec, so no program started inherits another's.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform.h"
#include "report.h"

extern char** environ;

namespace cobbret {
namespace {

using std::chrono::steady_clock;

// Milliseconds until deadline for poll(): -1 for none, 0 when it has passed.
int PollTimeout(std::optional<TimePoint> deadline) {
  if (!deadline) return -1;
  auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - steady_clock::now()).count();
  return left <= 0 ? 0 : left > 1000000 ? 1000000 : static_cast<int>(left);
}

class SocketChannel : public Channel {
 public:
  SocketChannel(int fd, bool tcp) : fd_(fd), tcp_(tcp) {}
  ~SocketChannel() override {
    if (fd_ >= 0) close(fd_);
  }
  SocketChannel(const SocketChannel&) = delete;
  SocketChannel& operator=(const SocketChannel&) = delete;

  bool Send(std::string_view data) override {
    while (!data.empty()) {
      ssize_t n = send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  Received Receive(std::string& into, std::optional<TimePoint> deadline) override {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      int ready = poll(&p, 1, PollTimeout(deadline));
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) return Received::kClosed;
      if (ready == 0) return Received::kTimedOut;
      // The peer may write its reply in pieces (s3270 writes its data lines
      // and its status apart): acknowledge each at once, so the peer's
      // Nagle algorithm does not hold the next piece back for our delayed
      // acknowledgement. Linux clears the flag again by itself.
      if (tcp_) {
        int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
      }
      char buffer[16384];
      ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return Received::kClosed;
      into.append(buffer, static_cast<std::size_t>(n));
      return Received::kData;
    }
  }

 protected:
  int fd_;

 private:
  bool tcp_;
};

// A started program on the other end of the socket pair. Closing the
// channel ends its input; a program that has not ended shortly after is
// killed, and it is always waited for.
class ProcessChannel : public SocketChannel {
 public:
  ProcessChannel(int fd, pid_t pid) : SocketChannel(fd, false), pid_(pid) {}
  ~ProcessChannel() override {
    shutdown(fd_, SHUT_RDWR);
    auto deadline = steady_clock::now() + std::chrono::milliseconds(500);
    while (waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (steady_clock::now() >= deadline) {
        kill(pid_, SIGKILL);
        while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  pid_t pid_;
};

class LoopbackListener : public Listener {
 public:
  LoopbackListener(int fd, std::uint16_t port) : fd_(fd), port_(port) {}
  ~LoopbackListener() override { close(fd_); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  std::uint16_t Port() const override { return port_; }

  std::unique_ptr<Channel> Accept(std::optional<TimePoint> deadline) override {
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      int ready = poll(&p, 1, PollTimeout(deadline));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return nullptr;
      int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0 && (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED)) continue;
      if (fd < 0) return nullptr;
      int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      return std::make_unique<SocketChannel>(fd, true);
    }
  }

 private:
  int fd_;
  std::uint16_t port_;
};

class PosixPlatform : public Platform {
 public:
  std::unique_ptr<Channel> Start(const std::vector<std::string>& argv, std::string* error) override {
    if (argv.empty()) {
      *error = "no program named";
      return nullptr;
    }
    // Everything the child needs is made before the fork: between fork and
    // exec it may only make calls that are safe in a copy of a process
    // whose other threads are gone.
    std::string path;
    if (int found = FindProgram(argv[0], &path); found != 0) {
      *error = "cannot start " + argv[0] + ": " + std::strerror(found);
      return nullptr;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int pair[2], failed[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
      *error = std::strerror(errno);
      return nullptr;
    }
    if (pipe2(failed, O_CLOEXEC) != 0) {
      *error = std::strerror(errno);
      close(pair[0]);
      close(pair[1]);
      return nullptr;
    }
    // Above the standard descriptors, so that the child's dup2 onto 0, 1
    // and 2 always makes a new descriptor without close-on-exec.
    const int engine = fcntl(pair[1], F_DUPFD_CLOEXEC, 3);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int nullHigh = null >= 0 ? fcntl(null, F_DUPFD_CLOEXEC, 3) : -1;
    close(pair[1]);
    if (null >= 0) close(null);
    const pid_t parent = getpid();
    // The signal that ends the engine with its parent comes when the thread
    // that started it ends, not the process: only an engine started by the
    // main thread gets it. One that a session server's connection thread
    // starts serves other programs after that one has gone; it ends when
    // the library closes it, with its input.
    const bool mainThread = static_cast<pid_t>(syscall(SYS_gettid)) == parent;
    const pid_t pid = engine >= 0 && nullHigh >= 0 ? fork() : -1;
    if (pid == 0) {
      // The engine ends with this process, however it ends (SIGKILL too),
      // and not only once its input runs dry, which it notices only between
      // two actions: a connect or a wait can last minutes.
      if (mainThread) prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(127);
      struct sigaction byDefault {};
      byDefault.sa_handler = SIG_DFL;
      sigaction(SIGPIPE, &byDefault, nullptr);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      if (dup2(engine, 0) < 0 || dup2(engine, 1) < 0 || dup2(nullHigh, 2) < 0) _exit(127);
      execve(path.c_str(), args.data(), environ);
      const int why = errno;
      ssize_t ignored = write(failed[1], &why, sizeof why);
      (void)ignored;
      _exit(127);
    }
    const int forkError = errno;
    close(failed[1]);
    if (engine >= 0) close(engine);
    if (nullHigh >= 0) close(nullHigh);
    int why = 0;
    ssize_t n;
    while (pid > 0 && (n = read(failed[0], &why, sizeof why)) < 0 && errno == EINTR) {
    }
    close(failed[0]);
    if (pid < 0 || why != 0) {
      if (pid > 0)
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
      close(pair[0]);
      *error = "cannot start " + argv[0] + ": " + std::strerror(pid < 0 ? forkError : why);
      return nullptr;
    }
    return std::make_unique<ProcessChannel>(pair[0], pid);
  }

  std::unique_ptr<Channel> Connect(const std::string& host, std::uint16_t port, Duration timeout,
                                   std::string* error) override {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); rc != 0) {
      *error = host + ": " + gai_strerror(rc);
      return nullptr;
    }
    TimePoint deadline = steady_clock::now() + timeout;
    *error = host + ":" + std::to_string(port) + ": no address";
    for (addrinfo* a = found; a; a = a->ai_next) {
      int fd = ConnectOne(*a, deadline, error);
      if (fd < 0) continue;
      freeaddrinfo(found);
      int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      return std::make_unique<SocketChannel>(fd, true);
    }
    freeaddrinfo(found);
    *error = host + ":" + std::to_string(port) + ": " + *error;
    return nullptr;
  }

  std::unique_ptr<Listener> Listen(std::string* error) override {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      *error = std::string("loopback port: ") + std::strerror(errno);
      if (fd >= 0) close(fd);
      return nullptr;
    }
    return std::make_unique<LoopbackListener>(fd, ntohs(address.sin_port));
  }

  void Report(const std::string& message) override { cobbret::Report(message); }

 private:
  // The file a program name stands for, as execvp would find it: a name
  // with a slash as it is, others on the search path. 0, or the errno of
  // why there is none.
  static int FindProgram(const std::string& name, std::string* path) {
    auto executable = [](const std::string& file) {
      struct stat st;
      return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0;
    };
    if (name.empty()) return ENOENT;
    if (name.find('/') != std::string::npos) {
      *path = name;
      return executable(name) ? 0 : access(name.c_str(), F_OK) == 0 ? EACCES : ENOENT;
    }
    const char* search = std::getenv("PATH");
    std::string_view dirs = search ? search : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
      const std::size_t colon = dirs.find(':');
      std::string dir(dirs.substr(0, colon));
      std::string file = (dir.empty() ? std::string(".") : dir) + "/" + name;
      if (executable(file)) {
        *path = file;
        return 0;
      }
      if (colon == std::string_view::npos) return ENOENT;
      dirs.remove_prefix(colon + 1);
    }
  }

  // A connected, blocking socket, or -1 with the reason in *error.
  static int ConnectOne(const addrinfo& a, TimePoint deadline, std::string* error) {
    int fd = socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a.ai_protocol);
    if (fd < 0) {
      *error = std::strerror(errno);
      return -1;
    }
    int rc = connect(fd, a.ai_addr, a.ai_addrlen);
    if (rc != 0 && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int ready;
      while ((ready = poll(&p, 1, PollTimeout(deadline))) < 0 && errno == EINTR) {
      }
      int soError = 0;
      socklen_t size = sizeof soError;
      if (ready == 0) {
        soError = ETIMEDOUT;
      } else if (ready < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &size) != 0) {
        soError = errno;
      }
      rc = soError == 0 ? 0 : -1;
      errno = soError;
    }
    if (rc != 0) {
      *error = std::strerror(errno);
      close(fd);
      return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
  }
};

}  // namespace

Platform& SystemPlatform() {
  static PosixPlatform platform;
  return platform;
}

}  // namespace cobbret
