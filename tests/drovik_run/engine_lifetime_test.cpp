// The s3270 engine a run starts ends with drovik-run, however drovik-run
// ends, also in the middle of an action that would keep the engine busy
// for a minute; and a script's process that dies is reported at once.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "drovik_run_tool.h"
#include "test_hosts.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A port that takes connections and never answers them: s3270's Connect
// waits there for its whole connect timeout.
class SilentHost {
 public:
  SilentHost() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 8);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~SilentHost() { close(fd_); }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

// drovik-run started with the arguments, its output dropped; its process id.
pid_t StartTool(const std::string& sessions, const std::vector<std::string>& arguments) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    setenv("COBBRET_SESSIONS", sessions.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>("drovik-run")};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TESSARIN_BINARY_DIR "/bin/drovik-run", argv.data());
    _exit(127);
  }
  return pid;
}

// Whether the process has ended: reaped here (with status), or ended and
// not a child of this one.
bool Ended(pid_t pid, int* status) {
  int ignored;
  if (waitpid(pid, status ? status : &ignored, WNOHANG) == pid) return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int i = 0; i < 3 && stat >> field; ++i) {
  }
  return !stat || field == "Z";
}

// Waits up to limit for the process to end; kills it when it does not.
// Whether it ended by itself.
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit, int* status = nullptr) {
  for (auto until = Clock::now() + limit; Clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
    if (Ended(pid, status)) return true;
  kill(pid, SIGKILL);
  int ignored;
  waitpid(pid, &ignored, 0);
  return false;
}

// The engines the run noted, once the first is there.
std::vector<pid_t> AwaitEngine(const test_hosts::NotedEngines& engines) {
  for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;
       std::this_thread::sleep_for(std::chrono::milliseconds(10)))
    if (!engines.Pids().empty()) break;
  // Into its Connect.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return engines.Pids();
}

class EngineLifetime : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string missing = test_hosts::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
    // Orphans come here, so that an engine left behind can be waited for.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    script_ = drovik_run_test::WriteScript(fs::temp_directory_path() / "drovik-run-engines", "connect.hcs",
                                           {"connect \"A\"", "display \"connected\""});
  }
  std::string Sessions(const std::string& program) const {
    return "A=s3270 host=" + host_.Address() + " timeout=60 program=" + program;
  }

  SilentHost host_;
  std::string script_;
};

TEST_F(EngineLifetime, TheEngineEndsWithDrovikRunHoweverItIsStopped) {
  for (const bool junit : {false, true}) {
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
      const std::string what = std::string(junit ? "--junit, " : "") + strsignal(signal);
      test_hosts::NotedEngines engines;
      const std::string report = (fs::temp_directory_path() / "drovik-run-engines" / "report.xml").string();
      std::vector<std::string> arguments{script_};
      if (junit) arguments = {"--junit", report, script_, script_};
      const pid_t tool = StartTool(Sessions(engines.program()), arguments);
      const std::vector<pid_t> started = AwaitEngine(engines);
      ASSERT_EQ(started.size(), 1u) << what;
      kill(tool, signal);
      EXPECT_TRUE(EndsWithin(tool, std::chrono::seconds(5))) << what;
      EXPECT_TRUE(EndsWithin(started[0], std::chrono::seconds(2))) << what << ": the engine outlived drovik-run";
    }
  }
}

// An engine that leaves a process of its own behind, holding whatever it
// inherited: the run that started it is reported as ended by its signal
// as soon as it is killed, and the next script runs.
TEST_F(EngineLifetime, AScriptKilledOutrightIsReportedAtOnce) {
  test_hosts::NotedEngines engines;
  const fs::path dir = fs::temp_directory_path() / "drovik-run-engines";
  const std::string leaver = (dir / "leaving-engine").string();
  const std::string leftPid = (dir / "left.pid").string();
  std::ofstream(leaver) << "#!/bin/sh\nsleep 30 </dev/null >/dev/null 2>&1 &\necho $! >'" << leftPid << "'\nexec '"
                        << engines.program() << "' \"$@\"\n";
  fs::permissions(leaver, fs::perms::owner_all);
  const std::string report = (dir / "killed.xml").string();
  const std::string second = drovik_run_test::WriteScript(dir, "second.hcs", {"++ctr"});
  const pid_t tool =
      StartTool(Sessions(leaver) + ";B=demo", {"--junit", report, "--timeout", "30", script_, second});
  ASSERT_EQ(AwaitEngine(engines).size(), 1u);
  std::ifstream children("/proc/" + std::to_string(tool) + "/task/" + std::to_string(tool) + "/children");
  pid_t run = 0;
  children >> run;
  ASSERT_GT(run, 0);
  const auto killed = Clock::now();
  kill(run, SIGKILL);
  int status = -1;
  EXPECT_TRUE(EndsWithin(tool, std::chrono::seconds(5), &status));
  EXPECT_LT(Clock::now() - killed, std::chrono::seconds(2));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  std::ifstream in(report);
  const std::string xml{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(xml.find("message=\"drovik-run: the run was ended by signal 9\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("name=\"" + second + "\" classname=\"drovik-run\""), std::string::npos) << xml;
  std::ifstream left(leftPid);
  pid_t sleeper = 0;
  if (left >> sleeper && sleeper > 0) kill(sleeper, SIGKILL);
  for (pid_t engine : engines.Pids()) EndsWithin(engine, std::chrono::seconds(2));
}

}  // namespace
