/*
 * Refuses a bad argument list before the first script is checked, so such a call prints no partial
 * results. Problems go to out and unreadable files to err, and the findings of all scripts are
 * folded into one exit status.
 */
#include "check_command.h"

#include <cstring>
#include <string>

#include "script_check.h"

namespace drovik_run {

bool IsCheckCommand(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], "--check") == 0; }

int RunCheckCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc < 3) {
    err << "usage: drovik-run --check SCRIPT.hcs...\n";
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) == 0) {
      err << "drovik-run: --check takes script names only, not " << argv[i] << '\n';
      return 2;
    }
  }
  bool unreadable = false, problems = false;
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    ScriptCheck check = CheckScript(path);
    if (!check.readable) {
      err << "drovik-run: cannot read " << path << ": " << check.error << '\n';
      unreadable = true;
      continue;
    }
    for (const ScriptProblem& p : check.problems) out << path << ':' << p.line << ": " << p.message << '\n';
    problems = problems || !check.problems.empty();
  }
  out.flush();
  if (!out) {
    err << "drovik-run: cannot write the problems to standard output\n";
    return 3;
  }
  // An unreadable file outranks problems: with one script unreadable and another with two
  // problems, both are printed but the status is 2.
  return unreadable ? 2 : problems ? 1 : 0;
}

}  // namespace drovik_run
