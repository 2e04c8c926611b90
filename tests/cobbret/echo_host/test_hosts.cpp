/*
 * Starts Hercules and s3270 as child processes for tests and cleans up after them. Both host
 * classes take a free loopback port, start their program through ProcessGroup and poll until the
 * port is listened on, the program ends or the time is up. The outcome is kept in ready_, which a
 * test has to ask for before it uses the host. Destroying the object kills the whole process
 * group. NotedEngines starts nothing itself: it writes a script that records process ids, and
 * reads them back on request.
 */
#include "test_hosts.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace test_hosts {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// A file that cannot be opened gives an empty string, so a caller searching it for a text just
// finds nothing yet.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Polls until done() or the time is up; true when done.
template <typename Done>
bool WaitFor(Done done, std::chrono::milliseconds limit) {
  auto deadline = steady_clock::now() + limit;
  // done() is asked before the clock, so it runs at least once and gets a last look after the
  // final sleep.
  while (!done()) {
    if (steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Holds for each wait by itself: Hercules with ipl has two, so its start may take up to 30
// seconds.
constexpr std::chrono::milliseconds kStartLimit{15000};

}  // namespace

std::string MissingTools() {
  for (const char* tool : {"hercules", "s3270"})
    if (!OnPath(tool)) return std::string(tool) + " is not installed";
  if (std::string(ECHO_HOST_IMAGE).empty() || !fs::exists(ECHO_HOST_IMAGE))
    return "the echo host was not built (binutils-s390x-linux-gnu missing)";
  return "";
}

// Port 0 in the zeroed address lets the kernel choose, and getsockname tells what it chose. The
// result is 0 when either call fails.
std::uint16_t FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  std::uint16_t port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

bool Listening(std::uint16_t port) {
  // Local address 0100007F:PORT in state 0A (LISTEN).
  char wanted[32];
  std::snprintf(wanted, sizeof wanted, "0100007F:%04X 00000000:0000 0A", port);
  return ReadAll("/proc/net/tcp").find(wanted) != std::string::npos;
}

ProcessGroup::ProcessGroup(const std::vector<std::string>& argv, const std::string& dir, const std::string& log,
                           const std::vector<std::string>& environment) {
  pid_t pid = fork();
  if (pid == 0) {
    // Parent and child both set the group, so it exists whichever of them runs first.
    setpgid(0, 0);
    // _exit skips the exit handlers and output buffers copied from the parent. The log is opened
    // after this, so a relative name counts from dir.
    if (chdir(dir.c_str()) != 0) _exit(126);
    std::FILE* in = std::freopen("/dev/null", "r", stdin);
    std::FILE* out = std::freopen(log.c_str(), "w", stdout);
    if (!in || !out || dup2(1, 2) < 0) _exit(126);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);
  pid_ = pid;
}

bool ProcessGroup::Running() {
  // waitpid can reap the program only once; ended_ remembers that for later calls and for the
  // destructor.
  if (pid_ > 0 && !ended_ && waitpid(pid_, nullptr, WNOHANG) == pid_) ended_ = true;
  return pid_ > 0 && !ended_;
}

ProcessGroup::~ProcessGroup() {
  // A failed fork leaves -1, and -pid_ below would then name process 1.
  if (pid_ <= 0) return;
  kill(-pid_, SIGKILL);
  if (!ended_) waitpid(pid_, nullptr, 0);
}

Hercules::Hercules(bool ipl) {
  dir_ = (fs::temp_directory_path() / ("cobbret-hercules-" + std::to_string(getpid()) + "-" +
                                       std::to_string(FreePort())))
             .string();
  fs::create_directories(dir_);
  port_ = FreePort();
  std::ofstream(dir_ + "/hercules.cnf") << "CPUSERIAL 000611\nCPUMODEL 3090\nMAINSIZE 2\nNUMCPU 1\n"
                                           "ARCHMODE S/370\nCNSLPORT 127.0.0.1:"
                                        << port_ << "\n0010 3270\n";
  std::vector<std::string> environment;
  if (ipl) {
    // Hercules reads the image by a name relative to its own folder.
    fs::copy_file(ECHO_HOST_IMAGE, dir_ + "/echo_host.bin", fs::copy_options::overwrite_existing);
    std::ofstream(dir_ + "/echo_host.ins") << "echo_host.bin 0x00000000\n";
    std::ofstream(dir_ + "/hercules.rc") << "ipl echo_host.ins\n";
    environment.push_back("HERCULES_RC=hercules.rc");
  } else {
    // No start-up script: an empty one keeps Hercules from looking for its default.
    std::ofstream(dir_ + "/hercules.rc") << "";
    environment.push_back("HERCULES_RC=hercules.rc");
  }
  process_ = std::make_unique<ProcessGroup>(std::vector<std::string>{"hercules", "-d", "-f", "hercules.cnf"}, dir_, dir_ + "/hercules.log", environment);
  // The end of the process also stops a wait, so the port, and with ipl the process, is checked
  // again afterwards.
  ready_ = WaitFor([&] { return Listening(port_) || !process_->Running(); }, kStartLimit) && Listening(port_) &&
           (!ipl || (WaitFor([&] { return Log().find("HHCPN013I") != std::string::npos || !process_->Running(); },
                             kStartLimit) &&
                     process_->Running()));
}

Hercules::~Hercules() {
  // Kills and reaps Hercules first, so that it no longer writes into the folder being removed.
  process_.reset();
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string Hercules::Log() const { return ReadAll(dir_ + "/hercules.log"); }

ScriptPortEngine::ScriptPortEngine() {
  port_ = FreePort();
  process_ = std::make_unique<ProcessGroup>(std::vector<std::string>{"s3270", "-utf8", "-model", "2", "-scriptport", "127.0.0.1:" + std::to_string(port_)},
                              fs::temp_directory_path().string(), "/dev/null");
  ready_ = WaitFor([&] { return Listening(port_) || !process_->Running(); }, kStartLimit) && Listening(port_);
}

ScriptPortEngine::~ScriptPortEngine() = default;

NotedEngines::NotedEngines() {
  dir_ = (fs::temp_directory_path() / ("cobbret-engines-" + std::to_string(getpid()) + "-" +
                                       std::to_string(FreePort())))
             .string();
  fs::create_directories(dir_);
  program_ = dir_ + "/s3270";
  // exec keeps the process id, so the shell's $$ noted here is also the engine's.
  std::ofstream(program_) << "#!/bin/sh\necho $$ >>'" << dir_ << "/pids'\nexec s3270 \"$@\"\n";
  fs::permissions(program_, fs::perms::owner_all);
}

NotedEngines::~NotedEngines() {
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::vector<pid_t> NotedEngines::Pids() const {
  // Before the first engine there is no such file, and the list comes back empty.
  std::ifstream in(dir_ + "/pids");
  std::vector<pid_t> pids;
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

// Signal 0 only asks; EPERM means the process is there but belongs to someone else. Zero and
// negative ids would address process groups.
bool Exists(pid_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace test_hosts
