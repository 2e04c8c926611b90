// HLLAPI calls through the s3270 backend (copyps, copystrg of a row, search,
// sendkey + wait) against the echo host on Hercules, and beside them the
// same reads straight on an s3270 script port: what the backend adds to
// s3270's own round trip. BM_CopyPsBesideReadBuffer times the two in turn
// and prints their ratio (run with --benchmark_filter=Beside for it alone). Run: bin/s3270_bench (Hercules, s3270 and the
// echo host image must be there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cobbret_api.h"
#include "cobbret/library.h"
#include "backends/s3270/script_port.h"
#include "test_hosts.h"

namespace {

using namespace cobbret;
using namespace hllapi;

// One Hercules for the whole run, each benchmark with an s3270 of its own.
test_hosts::Hercules& Host() {
  static test_hosts::Hercules host;
  return host;
}

struct Session {
  explicit Session(const std::string& extra)
      : library(ParseSessionList("A=s3270 timeout=10 host=" + Host().Address() + extra), clock) {}
  std::uint16_t Call(std::uint16_t function, const std::string& text = "", std::uint16_t position = 0) {
    buffer.assign(text);
    buffer.resize(4000, '\0');
    std::uint16_t fn = function;
    std::uint16_t length = static_cast<std::uint16_t>(text.size());
    std::uint16_t rc = position;
    client.Call(&fn, buffer.data(), &length, &rc);
    return function == kSearchPresentationSpace ? length : rc;
  }
  bool Connect() {
    if (Call(kConnect, "A") != kOk) return false;
    for (int i = 0; i < 5000; ++i)
      if (Call(kSearchPresentationSpace, "COBBRET ECHO HOST") != 0) return true;
    return false;
  }
  SteadyClock clock;
  Library library;
  Client client{library};
  std::string buffer;
};

void Hllapi(benchmark::State& state, std::uint16_t function, const std::string& text, const std::string& extra,
            std::uint16_t position = 0) {
  if (!Host().Ready()) {
    state.SkipWithError("Hercules did not start");
    return;
  }
  Session s(extra);
  if (!s.Connect()) {
    state.SkipWithError("no echo host screen");
    return;
  }
  for (auto _ : state) {
    std::uint16_t rc = s.Call(function, text, position);
    benchmark::DoNotOptimize(rc);
    if (function == kSendKey) benchmark::DoNotOptimize(s.Call(kWait));
  }
  state.SetItemsProcessed(state.iterations());
  s.Call(kDisconnect);
}

void BM_CopyPs(benchmark::State& state) { Hllapi(state, kCopyPresentationSpace, "", ""); }
void BM_CopyString(benchmark::State& state) {
  Hllapi(state, kCopyPresentationSpaceToString, std::string(80, ' '), "", 7 * 80 + 1);
}
void BM_Search(benchmark::State& state) { Hllapi(state, kSearchPresentationSpace, "EVERY KEY", ""); }
void BM_SendKeyAndWait(benchmark::State& state) { Hllapi(state, kSendKey, "@Fbench@E", ""); }
void BM_CopyPsThroughScriptPort(benchmark::State& state) {
  test_hosts::ScriptPortEngine engine;
  Hllapi(state, kCopyPresentationSpace, "", " scriptport=" + std::to_string(engine.port()));
}

// A second host, for an engine beside the library's: a console device
// takes one client at a time.
test_hosts::Hercules& SecondHost() {
  static test_hosts::Hercules host;
  return host;
}

// A script port of s3270's own, connected to the echo host.
struct RawPort {
  test_hosts::ScriptPortEngine engine;
  std::unique_ptr<s3270::ScriptPort> port;
  std::string error;

  explicit RawPort(test_hosts::Hercules& host = Host()) {
    auto channel = SystemPlatform().Connect("127.0.0.1", engine.port(), Duration(5000), &error);
    if (!channel) return;
    port = std::make_unique<s3270::ScriptPort>(std::move(channel));
    if (!port->Run("Connect(\"" + host.Address() + "\")", Deadline())) {
      error = "no connection";
      port.reset();
      return;
    }
    port->Run("Wait(5,InputField)", Deadline());
  }
  ~RawPort() {
    if (port) port->Run("Disconnect()", Deadline());
  }
  static std::chrono::steady_clock::time_point Deadline() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(10);
  }
};

// s3270's own round trip on its script port, for the same screen read and
// for an action without data.
void ScriptPortRoundTrip(benchmark::State& state, const char* action) {
  if (!Host().Ready()) {
    state.SkipWithError("Hercules did not start");
    return;
  }
  RawPort raw;
  if (!raw.port) {
    state.SkipWithError(raw.error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(raw.port->Run(action, RawPort::Deadline()));
  state.SetItemsProcessed(state.iterations());
}

// copyps and s3270's own ReadBuffer round trip, one after the other in
// every iteration, so that whatever else the machine does slows both alike:
// the counters give the time of each and copyps' time as a multiple of the
// round trip's. With throughPort, copyps reaches its engine on a script
// port too; otherwise on the pipe of the engine that the library starts.
void BM_CopyPsBesideReadBuffer(benchmark::State& state, bool throughPort) {
  if (!Host().Ready() || !SecondHost().Ready()) {
    state.SkipWithError("Hercules did not start");
    return;
  }
  RawPort raw(SecondHost());
  if (!raw.port) {
    state.SkipWithError(raw.error.c_str());
    return;
  }
  test_hosts::ScriptPortEngine engine;
  Session s(throughPort ? " scriptport=" + std::to_string(engine.port()) : "");
  if (!s.Connect()) {
    state.SkipWithError("no echo host screen");
    return;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration copyps{}, readBuffer{};
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    benchmark::DoNotOptimize(s.Call(kCopyPresentationSpace));
    Clock::time_point t1 = Clock::now();
    benchmark::DoNotOptimize(raw.port->Run("ReadBuffer(Ascii)", RawPort::Deadline()));
    readBuffer += Clock::now() - t1;
    copyps += t1 - t0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["copyps_us"] = std::chrono::duration<double, std::micro>(copyps).count() / n;
  state.counters["ReadBuffer_us"] = std::chrono::duration<double, std::micro>(readBuffer).count() / n;
  state.counters["ratio"] = std::chrono::duration<double>(copyps) / std::chrono::duration<double>(readBuffer);
  s.Call(kDisconnect);
}

double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Greatest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void BM_ScriptPortReadBuffer(benchmark::State& state) { ScriptPortRoundTrip(state, "ReadBuffer(Ascii)"); }
// The whole screen as text: slower than ReadBuffer, as s3270 writes each
// row apart, so copyps and search read the buffer.
void BM_ScriptPortAscii(benchmark::State& state) { ScriptPortRoundTrip(state, "Ascii()"); }
void BM_ScriptPortAscii1Row(benchmark::State& state) { ScriptPortRoundTrip(state, "Ascii1(8,1,80)"); }
void BM_ScriptPortStatusOnly(benchmark::State& state) { ScriptPortRoundTrip(state, ""); }

BENCHMARK(BM_ScriptPortStatusOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ScriptPortReadBuffer)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ScriptPortAscii)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ScriptPortAscii1Row)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CopyPs)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CopyPsThroughScriptPort)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CopyPsBesideReadBuffer, started_engine, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Greatest);
BENCHMARK_CAPTURE(BM_CopyPsBesideReadBuffer, through_script_port, true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Greatest);
BENCHMARK(BM_CopyString)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Search)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SendKeyAndWait)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
