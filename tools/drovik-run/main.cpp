// drovik-run SCRIPT.hcs: runs a command script against the session
// library's hosts, printing every executed line and every message.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>

#include "check_command.h"
#include "ci_command.h"
#include "descriptor_output.h"
#include "entry.h"
#include "script_run.h"
#include "tool_manual.h"
#include "common/standard_options.h"

namespace {

// The folder of this program, where cobbret.ini is looked for.
std::string ProgramDir() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string dir(path, static_cast<std::size_t>(n));
  return dir.substr(0, dir.find_last_of('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = tools::AnswerStandardOption(argc, argv, "drovik-run", tool_manual::kHelp)) return *answered;
  if (drovik_run::IsCheckCommand(argc, argv)) return drovik_run::RunCheckCommand(argc, argv, std::cout, std::cerr);
  const bool ci = drovik_run::IsCiCommand(argc, argv);
  if (!ci && argc != 2) {
    std::cerr << tool_manual::kUsage;
    return drovik_run::kRunNotStarted;
  }
  // With standard output closed, the next file opened would take its place.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return drovik_run::HistoryLost(std::cerr, errno);
  cobbret::SetModuleDir(ProgramDir());
  if (ci) {
    // A case's outcome must not hang on what else uses the desktop's
    // sessions: each case keeps sessions of its own.
    cobbret::SetSessionHostUse(false);
    return drovik_run::RunCiCommand(argc, argv, cobbret::Entry);
  }
  drovik_run::DescriptorOutput history(STDOUT_FILENO);
  std::ostream out(&history);
  int status = drovik_run::RunScript(argv[1], out, std::cerr, cobbret::Entry);
  out.flush();
  if (history.error()) return drovik_run::HistoryLost(std::cerr, history.error());
  return status;
}
