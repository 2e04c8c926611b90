// The broken-down local time of a moment, on either platform's thread-safe call.
#pragma once

#include <ctime>

namespace common {

inline std::tm LocalTime(std::time_t t) {
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  return local;
}

}  // namespace common
