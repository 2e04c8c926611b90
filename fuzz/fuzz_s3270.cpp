// Whatever an s3270 engine answers (a program= of any kind, or any peer on
// a scriptport=), the session library's calls come back without a crash,
// without a write outside the caller's buffers and without holding more
// than a bounded reply in memory. The input is everything the engine says,
// handed to the backend in pieces of up to 509 bytes, so that lines also
// arrive cut; the library meanwhile runs the calls of a script, round after
// round, until the engine has said all it had to say.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cobbret_api.h"
#include "cobbret/library.h"

namespace {

using namespace hllapi;

struct EngineOutput {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  int starts = 0;
};

class FuzzedChannel : public cobbret::Channel {
 public:
  explicit FuzzedChannel(EngineOutput& out) : out_(out) {}
  bool Send(std::string_view) override { return out_.at < out_.size; }
  Received Receive(std::string& into, std::optional<cobbret::TimePoint>) override {
    if (out_.at >= out_.size) return Received::kClosed;
    const std::size_t n = std::min<std::size_t>(out_.size - out_.at, 509);
    into.append(reinterpret_cast<const char*>(out_.data + out_.at), n);
    out_.at += n;
    return Received::kData;
  }

 private:
  EngineOutput& out_;
};

class FuzzedPlatform : public cobbret::Platform {
 public:
  explicit FuzzedPlatform(EngineOutput& out) : out_(out) {}
  std::unique_ptr<cobbret::Channel> Start(const std::vector<std::string>&, std::string* error) override {
    if (out_.at >= out_.size) {
      *error = "the engine has nothing more to say";
      return nullptr;
    }
    ++out_.starts;
    return std::make_unique<FuzzedChannel>(out_);
  }
  std::unique_ptr<cobbret::Channel> Connect(const std::string&, std::uint16_t, cobbret::Duration,
                                            std::string* error) override {
    *error = "no network here";
    return nullptr;
  }
  void Report(const std::string&) override {}

 private:
  EngineOutput& out_;
};

struct Step {
  std::uint16_t function;
  const char* text;        // the data string; null: a screen buffer
  std::uint16_t length;    // for a screen buffer: 0, or the count to copy
  std::uint16_t position;  // the return-code parameter on entry
};

// A script's calls; the screen buffer is the runner's 25000 bytes, and
// copystrg asks for a part of a row (read apart) and for many rows.
constexpr Step kScript[] = {
    {kConnect, "A", 1, 0},
    {kSetSessionParameters, "ATTRB", 5, 0},
    {kCopyPresentationSpace, nullptr, 0, 0},
    {kSetSessionParameters, "NOATTRB", 7, 0},
    {kSendKey, "a\\\"b@T@E", 9, 0},
    {kWait, "", 0, 0},
    {kCopyPresentationSpace, nullptr, 0, 0},
    {kSearchPresentationSpace, "READY", 5, 0},
    {kCopyPresentationSpaceToString, nullptr, 20, 83},
    {kCopyPresentationSpaceToString, nullptr, 1900, 1},
    {kQueryModel, "", 0, 0},
    {kSendKey, "@R@3", 4, 0},
    {kSetSessionParameters, "NWAIT", 5, 0},
    {kWait, "", 0, 0},
    {kReserve, "", 0, 0},
    {kRelease, "", 0, 0},
    {kDisconnect, "", 0, 0},
};

constexpr std::size_t kPsBufferSize = 25000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EngineOutput out{data, size};
  FuzzedPlatform platform(out);
  cobbret::SteadyClock clock;
  cobbret::Library library(cobbret::ParseSessionList("A=s3270 host=example timeout=1"), clock, platform);
  cobbret::Client client(library);
  std::vector<char> ps(kPsBufferSize);
  for (int round = 0; round < 64 && out.at < out.size && out.starts < 16; ++round) {
    for (const Step& step : kScript) {
      std::string text = step.text ? step.text : "";
      text.push_back('\0');
      char* buffer = step.text ? text.data() : ps.data();
      std::uint16_t function = step.function;
      std::uint16_t length = step.length;
      std::uint16_t rc = step.position;
      client.Call(&function, buffer, &length, &rc);
    }
  }
  return 0;
}
