// HLLAPI calls of a program attached to the session host (its calls go
// over the loopback connection to the host's shared session) beside the
// same calls into the program's own library, in one run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <mutex>
#include <string>

#include "cobbret/library.h"
#include "cobbret/program_client.h"
#include "cobbret_api.h"
#include "host/host_file.h"
#include "host/session_server.h"

namespace {

using namespace cobbret;

// The demo host answers at once, so only the calls' own cost is measured.
constexpr const char* kSessions = "*=demo delay=0 job=0 poll=0";

struct Host {
  Host() {
    folder = std::filesystem::temp_directory_path() / ("cobbret-bench-host-" + std::to_string(::getpid()));
    std::string error;
    if (!server.Start((folder / host::kHostFileName).string(), &error)) throw std::runtime_error(error);
  }
  ~Host() {
    server.Stop();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  SteadyClock clock;
  Library library{ParseSessionList(kSessions), clock};
  std::mutex mutex;
  host::SessionServer server{library, mutex};
};

struct Program {
  explicit Program(const std::string& hostFile) : client(library, hostFile) {
    std::uint16_t fn = hllapi::kConnect, length = 1, rc = 0;
    char name[] = "A";
    client.Call(&fn, name, &length, &rc);
  }
  std::uint16_t Call(std::uint16_t function, char* data, std::uint16_t length) {
    std::uint16_t rc = 0;
    client.Call(&function, data, &length, &rc);
    return rc;
  }
  SteadyClock clock;
  Library library{ParseSessionList(kSessions), clock};
  ProgramClient client;
};

Host& TheHost() {
  static Host host;
  return host;
}

// attached: 1 through the host, 0 in the program's own library.
std::string HostFileFor(const benchmark::State& state) {
  return state.range(0) ? (TheHost().folder / host::kHostFileName).string() : std::string();
}

void BM_CopyPs(benchmark::State& state) {
  Program program(HostFileFor(state));
  std::string screen(1920, ' ');
  for (auto _ : state) {
    std::uint16_t rc = program.Call(hllapi::kCopyPresentationSpace, screen.data(), 1920);
    if (rc != hllapi::kOk) state.SkipWithError("copy failed");
    benchmark::DoNotOptimize(screen.data());
  }
  state.SetLabel(program.client.Attached() ? "shared host" : "in-process");
}
BENCHMARK(BM_CopyPs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Typing a character and taking it back, so the screen stays as it was.
void BM_SendKey(benchmark::State& state) {
  Program program(HostFileFor(state));
  char keys[] = "x@<";
  for (auto _ : state) {
    std::uint16_t rc = program.Call(hllapi::kSendKey, keys, 3);
    if (rc != hllapi::kOk) state.SkipWithError("send key failed");
  }
  state.SetLabel(program.client.Attached() ? "shared host" : "in-process");
}
BENCHMARK(BM_SendKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
