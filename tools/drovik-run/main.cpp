// drovik-run SCRIPT.hcs: runs a command script against the session
// library's hosts, printing every executed line and every message.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "ci_command.h"
#include "descriptor_output.h"
#include "entry.h"
#include "script_run.h"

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
  const bool ci = drovik_run::IsCiCommand(argc, argv);
  if (!ci && (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cerr << "usage: drovik-run SCRIPT.hcs\n"
                 "       drovik-run [--junit REPORT.xml] [--timeout SECONDS] SCRIPT.hcs...\n"
                 "Runs the script against the session library (sessions from cobbret.ini beside\n"
                 "this program or COBBRET_SESSIONS; by default every letter is a demo host).\n"
                 "Exit status: 0 the run ended, 1 an error ended it, 2 it could not start,\n"
                 "3 its history could not be written to standard output.\n";
    return drovik_run::kRunNotStarted;
  }
  // With standard output closed, the next file opened would take its place.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
    std::cerr << "drovik-run: cannot write the history to standard output: " << std::strerror(errno) << '\n';
    return drovik_run::kHistoryLost;
  }
  cobbret::SetModuleDir(ProgramDir());
  if (ci) return drovik_run::RunCiCommand(argc, argv, cobbret::Entry);
  drovik_run::DescriptorOutput history(STDOUT_FILENO);
  std::ostream out(&history);
  int status = drovik_run::RunScript(argv[1], out, std::cerr, cobbret::Entry);
  out.flush();
  if (history.error()) {
    std::cerr << "drovik-run: cannot write the history to standard output: " << std::strerror(history.error())
              << '\n';
    return drovik_run::kHistoryLost;
  }
  return status;
}
