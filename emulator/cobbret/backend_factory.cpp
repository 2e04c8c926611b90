#include "backend_factory.h"

#include <array>
#include <charconv>
#include <sstream>

#include "demo_host.h"

namespace cobbret {
namespace {

// "delay=MS", "job=MS" and "poll=MS", in any order.
std::unique_ptr<Backend> MakeDemo(const std::string& arguments, const BackendContext& context) {
  DemoTiming timing;
  bool jobGiven = false;
  std::istringstream in(arguments);
  for (std::string word; in >> word;) {
    std::size_t eq = word.find('=');
    if (eq == std::string::npos) return nullptr;
    std::string key = word.substr(0, eq);
    long ms = 0;
    auto [end, error] = std::from_chars(word.data() + eq + 1, word.data() + word.size(), ms);
    if (error != std::errc() || end != word.data() + word.size() || ms < 0) return nullptr;
    if (key == "delay") {
      timing.response = Duration(ms);
    } else if (key == "poll") {
      timing.poll = Duration(ms);
    } else if (key == "job") {
      timing.job = Duration(ms);
      jobGiven = true;
    } else {
      return nullptr;
    }
  }
  // Unless told otherwise the job takes two answers' time.
  if (!jobGiven) timing.job = timing.response * 2;
  return std::make_unique<DemoHost>(context.clock, timing);
}

constexpr std::array kTypes = {
    BackendType{"demo", MakeDemo},
};

}  // namespace

std::unique_ptr<Backend> MakeBackend(const BackendChoice& choice, const BackendContext& context) {
  for (const BackendType& type : kTypes)
    if (choice.type == type.name) return type.make(choice.arguments, context);
  return nullptr;
}

}  // namespace cobbret
