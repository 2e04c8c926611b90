#include "library.h"

#include <cctype>

#include "backend_factory.h"

namespace cobbret {

Session* Library::FindSession(char shortName, Lookup* outcome) {
  const BackendChoice* choice = config_.Find(shortName);
  if (!choice) {
    *outcome = Lookup::kNoSuchSession;
    return nullptr;
  }
  char key = static_cast<char>(std::toupper(static_cast<unsigned char>(shortName)));
  Session& session = sessions_[key];
  session.shortName = key;
  if (!session.backend) session.backend = MakeBackend(*choice, BackendContext{key, clock_, platform_});
  if (!session.backend) {
    *outcome = Lookup::kBackendFailed;
    return nullptr;
  }
  *outcome = Lookup::kFound;
  return &session;
}

// Does nothing when not connected, so the destructor can call it at any time.
void Client::Disconnect() {
  if (!session) return;
  session->backend->Close();
  session->owner = 0;
  session->reserved = false;
  session = nullptr;
}

}  // namespace cobbret
