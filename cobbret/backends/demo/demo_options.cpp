#include "demo_options.h"

#include <charconv>
#include <sstream>

namespace cobbret::demo {

// Longer times than a day are a slip of the keyboard, and would overflow
// the clock.
std::optional<DemoTiming> ParseOptions(std::string_view arguments, std::string* error) {
  DemoTiming timing;
  bool jobGiven = false;
  std::istringstream in{std::string(arguments)};
  for (std::string word; in >> word;) {
    std::size_t eq = word.find('=');
    std::string key = word.substr(0, eq);
    Duration* field = nullptr;
    if (key == "delay") field = &timing.response;
    if (key == "job") field = &timing.job;
    if (key == "poll") field = &timing.poll;
    if (!field || eq == std::string::npos) {
      *error = "\"" + word + "\" is not one of delay=MS, job=MS, poll=MS";
      return std::nullopt;
    }
    long long ms = -1;
    const char* first = word.data() + eq + 1;
    const char* last = word.data() + word.size();
    auto [end, parsed] = std::from_chars(first, last, ms);
    if (parsed != std::errc() || end != last || ms < 0 || ms > kMaxTimingMs) {
      *error = key + " takes a number of milliseconds from 0 to " + std::to_string(kMaxTimingMs) + " (a day), not \"" +
               word.substr(eq + 1) + "\"";
      return std::nullopt;
    }
    *field = Duration(ms);
    jobGiven |= field == &timing.job;
  }
  // Unless told otherwise the job takes two answers' time.
  if (!jobGiven) timing.job = timing.response * 2;
  return timing;
}

}  // namespace cobbret::demo
