#include "script_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console_front_end.h"
#include "runner.h"

namespace drovik_run {

int RunScript(const std::string& path, std::ostream& out, std::ostream& err, HllapiEntryPoint hllapi) {
  // Read a byte, so that a folder (which opens) is refused as well.
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe || (std::fgetc(probe) == EOF && std::ferror(probe))) {
    err << "drovik-run: cannot open " << path << ": " << std::strerror(errno) << '\n';
    if (probe) std::fclose(probe);
    return kRunNotStarted;
  }
  std::fclose(probe);

  ConsoleFrontEnd frontEnd(out);
  runner::Runner runner(frontEnd, hllapi);
  frontEnd.Attach(runner);
  if (!runner.pScriptRec()->SetPath(path)) {
    err << "drovik-run: path too long: " << path << '\n';
    return kRunNotStarted;
  }
  frontEnd.PostRunMessage(runner::WM_RUN_FILE);

  frontEnd.Run();

  if (!frontEnd.runStarted()) return kRunNotStarted;
  return frontEnd.runEndPosted() ? kRunTerminated : kRunCompleted;
}

}  // namespace drovik_run
