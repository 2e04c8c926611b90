#include "script_run.h"

#include <cstdio>
#include <cstring>

#include "console_front_end.h"
#include "runner.h"

namespace drovik_run {
namespace {

// Puts path into the script record. The record's name holds an 8.3 name;
// a longer file name keeps its head in the directory part, which the
// runner joins with the name unchanged.
bool SetScriptPath(runner::ScriptRecord& rec, const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::size_t cut = std::max(nameStart, path.size() - std::min(path.size(), runner::kNameSize - 1));
  if (cut >= path.size() || cut >= runner::kDirSize) return false;
  std::snprintf(rec.szDir, sizeof rec.szDir, "%s", path.substr(0, cut).c_str());
  std::snprintf(rec.szName, sizeof rec.szName, "%s", path.substr(cut).c_str());
  return true;
}

}  // namespace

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
  if (!SetScriptPath(*runner.pScriptRec(), path)) {
    out << "drovik-run: path too long: " << path << '\n';
    return kRunNotStarted;
  }
  frontEnd.PostRunMessage(runner::WM_RUN_FILE);

  frontEnd.Run();

  if (!frontEnd.runStarted()) return kRunNotStarted;
  return frontEnd.runEndPosted() ? kRunTerminated : kRunCompleted;
}

}  // namespace drovik_run
