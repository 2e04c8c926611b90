// Running drovik-run (or any command) from the tests through the shell, and
// the script files they run.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace drovik_run_test {

struct Result {
  int status = -1;
  std::string output;
};

// Runs a shell command; its exit status and standard output.
inline Result Shell(const std::string& command) {
  Result result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// Runs drovik-run with the given sessions (COBBRET_SESSIONS) and arguments;
// by default standard error joins standard output in the result.
inline Result RunTool(const std::string& sessions, const std::string& arguments,
                      const std::string& redirections = "2>&1") {
  return Shell("COBBRET_SESSIONS='" + sessions + "' COBBRET_INI=/nonexistent '" TESSARIN_BINARY_DIR
               "/bin/drovik-run' " + arguments + " " + redirections);
}

// Writes the lines as a script file in dir (made when missing), each ended
// by CR LF; its path.
inline std::string WriteScript(const std::filesystem::path& dir, const std::string& name,
                               std::initializer_list<const char*> lines) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / name;
  std::ofstream out(path, std::ios::binary);
  for (const char* line : lines) out << line << "\r\n";
  return path.string();
}

}  // namespace drovik_run_test
