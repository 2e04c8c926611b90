// The tick stamp from Windows' own local time, which follows the system's
// time zone whatever the C runtime's TZ variable says.
#pragma once

#include "tick_source.h"

namespace vintrel {

class LocalClock : public capture::TickSource {
 public:
  std::uint32_t Now() override;
};

}  // namespace vintrel
