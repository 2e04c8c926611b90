// The arguments of an s3270 session entry:
//
//   A = s3270 host=mainframe.example:23 model=2 lu=LU01 timeout=60
//   B = s3270 host=127.0.0.1:3270 scriptport=127.0.0.1:4000
//
// host= the TN3270 host as s3270 names it ([LU@]NAME[:PORT]); lu= the LU
// to ask for; model= the 3270 model, 2 to 5 (2); timeout= seconds a
// connect or an answer of s3270 may take (60); scriptport=[ADDR:]PORT an
// s3270 already listening there (started with -scriptport) instead of one
// the library starts itself; program= the s3270 to start (s3270 on the
// search path).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clock.h"

namespace cobbret::s3270 {

struct Options {
  std::string host;  // empty: none configured
  std::string lu;
  int model = 2;
  Duration timeout{60000};
  std::string program = "s3270";
  std::string scriptHost;  // with scriptPort: reach that s3270 instead of starting one
  std::uint16_t scriptPort = 0;
};

// Nothing, with the reason in *error, when an argument is not one of the
// above or its value is unusable.
std::optional<Options> ParseOptions(std::string_view arguments, std::string* error);

}  // namespace cobbret::s3270
