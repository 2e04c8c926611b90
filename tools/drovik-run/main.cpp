// drovik-run SCRIPT.hcs: runs a command script against the session
// library's hosts, printing every executed line and every message.
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>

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
  if (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::cerr << "usage: drovik-run SCRIPT.hcs\n"
                 "Runs the script against the session library (sessions from cobbret.ini beside\n"
                 "this program or COBBRET_SESSIONS; by default every letter is a demo host).\n"
                 "Exit status: 0 the run ended, 1 an error ended it, 2 it could not start.\n";
    return drovik_run::kRunNotStarted;
  }
  cobbret::SetModuleDir(ProgramDir());
  std::ios::sync_with_stdio(false);
  int status = drovik_run::RunScript(argv[1], std::cout, cobbret::Entry);
  std::cout.flush();
  return status;
}
