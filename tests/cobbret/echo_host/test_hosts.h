// Real hosts for tests, on loopback and started by the tests themselves:
// Hercules with a 3270 console (the echo host IPL'd, or only its logo
// screen) and s3270 listening on a script port. Each runs in a process
// group of its own, which is killed when the object goes, also when a
// test fails.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test_hosts {

// Why the tools for these hosts are missing, or empty when all are there.
std::string MissingTools();

// A TCP port on loopback that nothing listens on now.
std::uint16_t FreePort();

class ProcessGroup {
 public:
  // Starts argv in folder dir with its output in log, in a new process group.
  ProcessGroup(const std::vector<std::string>& argv, const std::string& dir, const std::string& log,
               const std::vector<std::string>& environment = {});
  ~ProcessGroup();
  ProcessGroup(const ProcessGroup&) = delete;
  ProcessGroup& operator=(const ProcessGroup&) = delete;

  bool Started() const { return pid_ > 0; }
  // False once the program has ended.
  bool Running();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

class Hercules {
 public:
  // ipl: run the echo host; otherwise the console shows Hercules' logo.
  explicit Hercules(bool ipl = true);
  ~Hercules();
  Hercules(const Hercules&) = delete;
  Hercules& operator=(const Hercules&) = delete;

  // Listening (and, with ipl, the program loaded) within a few seconds.
  bool Ready() const { return ready_; }
  std::uint16_t port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  // Hercules' log so far, for a failing test's message.
  std::string Log() const;

 private:
  std::string dir_;
  std::uint16_t port_ = 0;
  std::unique_ptr<ProcessGroup> process_;
  bool ready_ = false;
};

// s3270 -scriptport on a free loopback port.
class ScriptPortEngine {
 public:
  ScriptPortEngine();
  ~ScriptPortEngine();
  ScriptPortEngine(const ScriptPortEngine&) = delete;
  ScriptPortEngine& operator=(const ScriptPortEngine&) = delete;

  bool Ready() const { return ready_; }
  std::uint16_t port() const { return port_; }

 private:
  std::uint16_t port_ = 0;
  std::unique_ptr<ProcessGroup> process_;
  bool ready_ = false;
};

// An s3270 to name in program=: a script that notes the process id of each
// engine it starts, then becomes that engine.
class NotedEngines {
 public:
  NotedEngines();
  ~NotedEngines();
  NotedEngines(const NotedEngines&) = delete;
  NotedEngines& operator=(const NotedEngines&) = delete;

  const std::string& program() const { return program_; }
  // The engines started so far, in order.
  std::vector<pid_t> Pids() const;

 private:
  std::string dir_;
  std::string program_;
};

// Whether a process of that id is there, also one that ended and was not
// yet reaped.
bool Exists(pid_t pid);

// Whether something listens on the loopback port (read from /proc, so no
// connection is made: a 3270 console takes its first client for good).
bool Listening(std::uint16_t port);

}  // namespace test_hosts
