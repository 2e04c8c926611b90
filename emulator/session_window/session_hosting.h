// The sessions of this user's desktop, owned by the session window while
// it runs: unless another host already serves them, the window's program
// becomes the session host, and every other program's session library
// attaches to it. The window itself reaches its sessions through the host
// like any other program, so it shares them on the same terms.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "cobbret/library.h"
#include "cobbret/program_client.h"
#include "host/session_server.h"

namespace session_window {

class SessionHosting {
 public:
  // Serves the sessions configured beside moduleDir (cobbret.ini) or in
  // the environment, unless a host already runs for this user.
  explicit SessionHosting(const std::string& moduleDir);
  ~SessionHosting();
  SessionHosting(const SessionHosting&) = delete;
  SessionHosting& operator=(const SessionHosting&) = delete;

  // Whether this program is the host (false: another host serves the
  // sessions, or none could be started and the window has a private one).
  bool Hosting() const { return hosting_; }
  // Why this program could not become the host, when it tried and failed.
  const std::string& Problem() const { return problem_; }

  // The window's HLLAPI calls. A connect while another program is the
  // host looks again whether it still is: when it has gone, this program
  // takes its place.
  void Call(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode);

 private:
  // Becomes the host unless another program is.
  void TryToHost();

  std::string moduleDir_;
  std::string hostFile_;
  cobbret::SteadyClock clock_;
  // The sessions this program serves to everyone while it is the host.
  std::unique_ptr<cobbret::Library> shared_;
  std::mutex sharedMutex_;
  std::unique_ptr<cobbret::host::SessionServer> server_;
  // The window as one program among the others.
  std::unique_ptr<cobbret::Library> own_;
  std::unique_ptr<cobbret::ProgramClient> client_;
  bool hosting_ = false;
  std::string problem_;
};

}  // namespace session_window
