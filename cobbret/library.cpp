/*
 * Makes each session's backend when it is first needed, and closes it when the last connected
 * client leaves.
 */
#include "cobbret/library.h"

#include <cctype>

#include "backend_factory.h"
#include "report.h"

namespace cobbret {

Library::Library(Config config, Clock& clock, Platform& platform)
    : config_(std::move(config)), clock_(clock), platform_(platform) {
  for (const std::string& problem : config_.problems) Report(problem);
}

Session* Library::FindSession(char shortName, Lookup* outcome) {
  const BackendChoice* choice = config_.Find(shortName);
  if (!choice) {
    *outcome = Lookup::kNoSuchSession;
    return nullptr;
  }
  char key = static_cast<char>(std::toupper(static_cast<unsigned char>(shortName)));
  Session& session = sessions_[key];
  session.shortName = key;
  if (!session.backend) {
    std::string error;
    session.backend = MakeBackend(*choice, BackendContext{key, clock_, platform_}, &error);
    // A failed backend is tried again at every look-up, but insert succeeds only the first time,
    // so the user is told once.
    if (!session.backend && reported_.insert(choice).second)
      Report(choice->origin + ": \"" + choice->type + (choice->arguments.empty() ? "" : " " + choice->arguments) +
             "\": " + error);
  }
  if (!session.backend) {
    *outcome = Lookup::kBackendFailed;
    return nullptr;
  }
  *outcome = Lookup::kFound;
  return &session;
}

void Client::Disconnect() {
  if (!session) return;
  if (session->reservedBy == id) session->reservedBy = 0;
  // The backend is closed but stays in the session, so the next FindSession returns the same
  // object instead of making another.
  if (--session->clients == 0) session->backend->Close();
  session = nullptr;
}

}  // namespace cobbret
