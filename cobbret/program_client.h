// The library as one program sees it: its session parameters, and its
// session served by the session host while one runs for this user (so
// the program shares the session with the session window and every other
// program), or else by the program's own library, a private demo host.
// Whether a host runs is looked at whenever the program connects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cobbret/library.h"
#include "host/attached_session.h"
#include "platform.h"

namespace cobbret {

class ProgramClient {
 public:
  // library serves the program when no host runs; hostFile is where a
  // host would be found (empty: never look for one).
  ProgramClient(Library& library, std::string hostFile, Platform& platform = SystemPlatform());

  // One HLLAPI call: the four references of the entry point.
  void Call(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode);

  // Whether the calls go to the session host.
  bool Attached() const { return host_ != nullptr; }

 private:
  // Finds the host when the program connects; false when a host is there
  // but refused this program.
  bool LookForHost();
  void CallHost(std::uint16_t function, char* data, std::uint16_t* length, std::uint16_t* returnCode);

  Client local_;
  std::string hostFile_;
  Platform& platform_;
  std::unique_ptr<host::AttachedSession> host_;
  bool refusalReported_ = false;
};

}  // namespace cobbret
