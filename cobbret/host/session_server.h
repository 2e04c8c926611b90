// The session host: serves the sessions of one library to the programs
// of this user over a loopback port, each program a client of its own on
// the shared sessions. It publishes its port and a fresh secret in the
// host file, and takes only connections that present that secret.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "cobbret/library.h"
#include "platform.h"

namespace cobbret::host {

class SessionServer {
 public:
  // Every call into library takes mutex, which the host's own program
  // takes too when it calls the library itself.
  SessionServer(Library& library, std::mutex& mutex, Platform& platform = SystemPlatform());
  ~SessionServer() { Stop(); }
  SessionServer(const SessionServer&) = delete;
  SessionServer& operator=(const SessionServer&) = delete;

  // Listens and writes the host file at hostFile; false, with the reason
  // in *error, when either fails.
  bool Start(const std::string& hostFile, std::string* error);
  // Removes the host file (while it is still this host's), ends every
  // connection and waits for their threads.
  void Stop();
  std::uint16_t Port() const;

 private:
  struct Connection {
    std::unique_ptr<Channel> channel;
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void AcceptLoop();
  void Serve(Connection& connection);
  // Joins the threads of connections that have ended.
  void Reap();

  Library& library_;
  std::mutex& libraryMutex_;
  Platform& platform_;
  std::unique_ptr<Listener> listener_;
  std::string hostFile_;
  std::string fileText_;
  std::string token_;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::list<Connection> connections_;  // the acceptor's alone until it is joined
};

}  // namespace cobbret::host
