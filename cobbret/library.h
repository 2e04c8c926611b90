// The session library's state: the sessions by short name, and the
// programs (clients) that call the library with their own parameters and
// their one connected session.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "backend.h"
#include "config.h"
#include "platform.h"
#include "session_parameters.h"

namespace cobbret {

struct Session {
  char shortName = 0;
  std::unique_ptr<Backend> backend;
  // Every program connected to the session shares it: each sees what the
  // others typed. The backend is closed when the last one disconnects.
  int clients = 0;
  int reservedBy = 0;  // the client that reserved the session, 0 when none
};

class Library {
 public:
  // Reports the configuration's problems, once.
  Library(Config config, Clock& clock, Platform& platform = SystemPlatform());

  enum class Lookup { kFound, kNoSuchSession, kBackendFailed };
  // The session of a short name, its backend made at the first look-up. An
  // entry whose backend cannot be made is reported at its first look-up.
  Session* FindSession(char shortName, Lookup* outcome);

  int NewClientId() { return ++lastClient_; }
  Clock& clock() { return clock_; }

 private:
  Config config_;
  Clock& clock_;
  Platform& platform_;
  std::map<char, Session> sessions_;
  std::set<const BackendChoice*> reported_;
  int lastClient_ = 0;
};

class Client {
 public:
  explicit Client(Library& library) : library(library), id(library.NewClientId()) {}
  ~Client() { Disconnect(); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // One HLLAPI call: the four references of the entry point. Returns how
  // many bytes of data the function wrote, from the first.
  std::size_t Call(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode);

  // The connected session's backend, or null.
  Backend* Connected() { return session ? session->backend.get() : nullptr; }
  void Disconnect();

  Library& library;
  const int id;
  SessionParameters params;
  Session* session = nullptr;
};

}  // namespace cobbret
