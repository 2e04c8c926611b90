// Any sequence of HLLAPI calls, with any function numbers, data, lengths and
// return-code parameters, is answered without a crash or a write outside
// the caller's data.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("COBBRET_SESSIONS", "A=demo delay=0 job=0 poll=0;B=demo delay=0;*=demo delay=0", 1);
  return 0;
}

// Each call: function (1 byte, mapped onto the library's numbers and a few
// others), length (2 bytes), return-code parameter (2 bytes), data size
// (1 byte), then the data bytes. The data buffer is exactly as large as the
// length says, so a write past it is caught.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::uint16_t kFunctions[] = {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 253, 0, 7, 99, 65535};
  std::size_t pos = 0;
  while (pos + 6 <= size) {
    std::uint16_t function = kFunctions[data[pos] % (sizeof kFunctions / sizeof kFunctions[0])];
    std::uint16_t length = static_cast<std::uint16_t>(data[pos + 1] | (data[pos + 2] << 8)) % 4096;
    std::uint16_t rc = static_cast<std::uint16_t>(data[pos + 3] | (data[pos + 4] << 8));
    std::size_t given = data[pos + 5];
    pos += 6;
    if (given > size - pos) given = size - pos;
    // Functions that copy the screen get a buffer of the whole screen or
    // the length asked for, whichever is larger, as the runner gives them.
    std::size_t room = (function == 5 || function == 8) ? (length > 1920 ? length : 1920) : length;
    std::vector<char> buffer(room + 1, '\0');
    std::memcpy(buffer.data(), data + pos, given < room ? given : room);
    pos += given;
    cobbret::Entry(&function, buffer.data(), &length, &rc);
  }
  return 0;
}
