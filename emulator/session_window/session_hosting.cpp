#include "session_hosting.h"

#include "cobbret/config.h"
#include "host/attached_session.h"
#include "host/host_file.h"

namespace session_window {

SessionHosting::SessionHosting(const std::string& moduleDir) {
  const std::string hostFile = cobbret::host::HostFilePath();
  std::unique_ptr<cobbret::host::AttachedSession> other;
  if (cobbret::host::AttachedSession::Attach(hostFile, cobbret::SystemPlatform(), &other) ==
      cobbret::host::AttachedSession::Outcome::kNoHost) {
    shared_ = std::make_unique<cobbret::Library>(cobbret::LoadConfigFromEnvironment(moduleDir), clock_);
    server_ = std::make_unique<cobbret::host::SessionServer>(*shared_, sharedMutex_);
    hosting_ = server_->Start(hostFile, &problem_);
    if (!hosting_) server_.reset();
  }
  other.reset();
  // The window's own library serves it only when there is no host at all;
  // its configuration problems were told by the shared one already.
  own_ = std::make_unique<cobbret::Library>(hosting_ ? cobbret::DefaultConfig()
                                                     : cobbret::LoadConfigFromEnvironment(moduleDir),
                                            clock_);
  client_ = std::make_unique<cobbret::ProgramClient>(*own_, hostFile);
}

SessionHosting::~SessionHosting() {
  // The window's session first, while its host still answers.
  std::uint16_t function = 2, length = 0, rc = 0;
  char none[1] = "";
  client_->Call(&function, none, &length, &rc);
  client_.reset();
  if (server_) server_->Stop();
}

void SessionHosting::Call(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  client_->Call(function, data, length, returnCode);
}

}  // namespace session_window
