// Lines per second of a whole script run as drovik-run does it (posted
// messages, the interpreter, the history printed to a discarding stream):
// a loop of internal commands, and a loop of searches against the demo host.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "entry.h"
#include "script_run.h"

namespace {

// A stream that formats everything and keeps nothing.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::string WriteScript(const std::string& name, const std::vector<std::string>& lines) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  return path.string();
}

void RunLoop(benchmark::State& state, const std::string& script, std::int64_t linesPerRun) {
  NullBuffer discard;
  std::ostream out(&discard);
  for (auto _ : state) {
    int status = drovik_run::RunScript(script, out, out, cobbret::Entry);
    if (status != drovik_run::kRunCompleted) state.SkipWithError("the script did not complete");
  }
  state.SetItemsProcessed(state.iterations() * linesPerRun);
}

constexpr int kLoops = 5000;

void BM_InternalCommandLoop(benchmark::State& state) {
  // setctr, then the label line, ++ctr and if for every turn.
  static const std::string script = WriteScript(
      "drovik-run-bench-internal.hcs",
      {"setctr 0", "LOOP:", "++ctr", "if ctr < " + std::to_string(kLoops) + " goto LOOP"});
  RunLoop(state, script, 1 + 3 * kLoops);
}
BENCHMARK(BM_InternalCommandLoop)->Unit(benchmark::kMillisecond);

void BM_SearchLoop(benchmark::State& state) {
  static const std::string script = WriteScript(
      "drovik-run-bench-search.hcs",
      {"connect \"A\"", "setctr 0", "LOOP:", "search \"SCREEN LOGON\"", "++ctr",
       "if ctr < " + std::to_string(kLoops) + " goto LOOP"});
  RunLoop(state, script, 2 + 4 * kLoops);
}
BENCHMARK(BM_SearchLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
