// Running drovik-run (or any command) from the tests through the shell, and
// the script files they run.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "shell.h"

namespace drovik_run_test {

using Result = test_support::ShellRun;
// Runs a shell command; its exit status and standard output.
inline Result Shell(const std::string& command) { return test_support::RunShell(command); }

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
