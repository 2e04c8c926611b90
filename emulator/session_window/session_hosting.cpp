#include "session_hosting.h"

#include "cobbret/config.h"
#include "cobbret_api.h"
#include "host/attached_session.h"
#include "host/host_file.h"

namespace session_window {

SessionHosting::SessionHosting(const std::string& moduleDir)
    : moduleDir_(moduleDir), hostFile_(cobbret::host::HostFilePath()) {
  TryToHost();
  // The window's own library serves it only when there is no host at all;
  // its configuration problems were told by the shared one already.
  own_ = std::make_unique<cobbret::Library>(hosting_ ? cobbret::DefaultConfig()
                                                     : cobbret::LoadConfigFromEnvironment(moduleDir_),
                                            clock_);
  client_ = std::make_unique<cobbret::ProgramClient>(*own_, hostFile_);
}

void SessionHosting::TryToHost() {
  if (hosting_) return;
  std::unique_ptr<cobbret::host::AttachedSession> other;
  if (cobbret::host::AttachedSession::Attach(hostFile_, cobbret::SystemPlatform(), &other) !=
      cobbret::host::AttachedSession::Outcome::kNoHost)
    return;
  if (!shared_) shared_ = std::make_unique<cobbret::Library>(cobbret::LoadConfigFromEnvironment(moduleDir_), clock_);
  server_ = std::make_unique<cobbret::host::SessionServer>(*shared_, sharedMutex_);
  problem_.clear();
  hosting_ = server_->Start(hostFile_, &problem_);
  if (!hosting_) server_.reset();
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
  if (function && *function == hllapi::kConnect && !client_->Attached()) TryToHost();
  client_->Call(function, data, length, returnCode);
}

}  // namespace session_window
