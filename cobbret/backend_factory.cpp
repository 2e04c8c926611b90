#include "backend_factory.h"

#include <array>
#include <charconv>
#include <sstream>

#include "backends/demo/demo_host.h"
#include "backends/s3270/s3270_backend.h"

namespace cobbret {
namespace {

// "delay=MS", "job=MS" and "poll=MS", in any order, each at most a day:
// longer times are a slip of the keyboard, and would overflow the clock.
std::unique_ptr<Backend> MakeDemo(const std::string& arguments, const BackendContext& context, std::string& error) {
  DemoTiming timing;
  bool jobGiven = false;
  std::istringstream in(arguments);
  for (std::string word; in >> word;) {
    std::size_t eq = word.find('=');
    std::string key = word.substr(0, eq);
    Duration* field = nullptr;
    if (key == "delay") field = &timing.response;
    if (key == "job") field = &timing.job;
    if (key == "poll") field = &timing.poll;
    if (!field || eq == std::string::npos) {
      error = "\"" + word + "\" is not one of delay=MS, job=MS, poll=MS";
      return nullptr;
    }
    long long ms = -1;
    const char* first = word.data() + eq + 1;
    const char* last = word.data() + word.size();
    auto [end, parsed] = std::from_chars(first, last, ms);
    if (parsed != std::errc() || end != last || ms < 0 || ms > kMaxTimingMs) {
      error = key + " takes a number of milliseconds from 0 to " + std::to_string(kMaxTimingMs) + " (a day), not \"" +
              word.substr(eq + 1) + "\"";
      return nullptr;
    }
    *field = Duration(ms);
    jobGiven |= field == &timing.job;
  }
  // Unless told otherwise the job takes two answers' time.
  if (!jobGiven) timing.job = timing.response * 2;
  return std::make_unique<DemoHost>(context.clock, timing);
}

constexpr std::array kTypes = {
    BackendType{"demo", MakeDemo},
    BackendType{"s3270", s3270::MakeS3270Backend},
};

}  // namespace

std::unique_ptr<Backend> MakeBackend(const BackendChoice& choice, const BackendContext& context, std::string* error) {
  std::string reason;
  for (const BackendType& type : kTypes) {
    if (choice.type != type.name) continue;
    std::unique_ptr<Backend> backend = type.make(choice.arguments, context, reason);
    if (!backend && error) *error = reason.empty() ? "the backend could not be made" : reason;
    return backend;
  }
  if (error) {
    *error = "no such backend (there are:";
    for (const BackendType& type : kTypes) *error += std::string(" ") + type.name;
    *error += ")";
  }
  return nullptr;
}

}  // namespace cobbret
