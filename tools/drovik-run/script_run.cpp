#include "script_run.h"

#include <cstdio>
#include <cstring>

#include "console_front_end.h"
#include "runner.h"

namespace drovik_run {

int RunScript(const std::string& path, std::ostream& out, HllapiEntryPoint hllapi) {
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) {
    out << "drovik-run: cannot open " << path << '\n';
    return kRunNotStarted;
  }
  std::fclose(probe);

  ConsoleFrontEnd frontEnd(out);
  runner::Runner runner(frontEnd, hllapi);
  frontEnd.Attach(runner);
  if (!runner.pScriptRec()->SetPath(path)) {
    out << "drovik-run: path too long: " << path << '\n';
    return kRunNotStarted;
  }
  frontEnd.PostRunMessage(runner::WM_RUN_FILE);

  frontEnd.Run();

  if (!frontEnd.runStarted()) return kRunNotStarted;
  return frontEnd.runEndPosted() ? kRunTerminated : kRunCompleted;
}

}  // namespace drovik_run
