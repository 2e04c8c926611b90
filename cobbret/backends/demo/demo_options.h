// The arguments of a demo session entry:
//
//   B = demo delay=500 job=3000 poll=10
//
// "delay=MS", "job=MS" and "poll=MS", in any order, each at most a day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "demo_host.h"

namespace cobbret::demo {

// The longest time a configuration may give the demo host for anything.
constexpr long long kMaxTimingMs = 24LL * 60 * 60 * 1000;

// Nothing, with the reason in *error, when an argument is not one of the
// above or its value is unusable.
std::optional<DemoTiming> ParseOptions(std::string_view arguments, std::string* error);

}  // namespace cobbret::demo
