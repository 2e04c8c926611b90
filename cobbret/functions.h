// The HLLAPI functions of the library, one handler each. A handler returns
// the return code; the dispatch checks it against the function's row.
#pragma once

#include <cstdint>

#include "cobbret/library.h"

namespace cobbret {

struct Request {
  char* data;
  std::uint16_t& length;
  std::uint16_t position;  // what the return-code reference held on entry
  std::size_t written = 0;  // bytes of data the function wrote, from the first
};

using Handler = std::uint16_t (*)(Client&, Request&);

std::uint16_t Connect(Client& c, Request& r);
std::uint16_t Disconnect(Client& c, Request& r);
std::uint16_t SendKey(Client& c, Request& r);
std::uint16_t Wait(Client& c, Request& r);
std::uint16_t CopyPresentationSpace(Client& c, Request& r);
std::uint16_t SearchPresentationSpace(Client& c, Request& r);
std::uint16_t CopyPresentationSpaceToString(Client& c, Request& r);
std::uint16_t SetSessionParameters(Client& c, Request& r);
std::uint16_t Reserve(Client& c, Request& r);
std::uint16_t Release(Client& c, Request& r);
std::uint16_t QueryModel(Client& c, Request& r);
std::uint16_t QueryCursorLocation(Client& c, Request& r);
std::uint16_t CopyOia(Client& c, Request& r);
std::uint16_t CopyStringToPresentationSpace(Client& c, Request& r);
std::uint16_t QuerySessionStatus(Client& c, Request& r);
std::uint16_t SetCursor(Client& c, Request& r);

// The operator information area as Copy OIA gives it (hllapi::kOiaSize
// bytes) for the session's backend, shortName its letter.
std::string OiaOf(Backend& backend, char shortName);

// How long TWAIT waits for the host.
constexpr Duration kTimedWait{60000};
// The longest keystroke string.
constexpr std::uint16_t kMaxKeystrokes = 255;

}  // namespace cobbret
