/*
 * Funnels the program's calls into one library and one client, built at the first call, and lets
 * them through one at a time under a mutex. Both settings are read while that instance is built,
 * so they must be in place before it.
 */
#include "entry.h"

#include <mutex>

#include "cobbret/library.h"
#include "host/host_file.h"
#include "program_client.h"

namespace cobbret {
namespace {

std::string& ModuleDir() {
  static std::string dir;
  return dir;
}

bool& UseSessionHost() {
  static bool use = true;
  return use;
}

// Members are built in this order: library needs clock, and client needs library.
struct Instance {
  SteadyClock clock;
  Library library{LoadConfigFromEnvironment(ModuleDir()), clock};
  ProgramClient client{library, UseSessionHost() ? host::HostFilePath() : std::string()};
  std::mutex mutex;
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

}  // namespace

void SetModuleDir(const std::string& dir) { ModuleDir() = dir; }

void SetSessionHostUse(bool use) { UseSessionHost() = use; }

void HLLAPI_CALL Entry(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  Instance& instance = TheInstance();
  std::lock_guard lock(instance.mutex);
  instance.client.Call(function, data, length, returnCode);
}

}  // namespace cobbret
