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

struct Instance {
  SteadyClock clock;
  Library library{LoadConfigFromEnvironment(ModuleDir()), clock};
  ProgramClient client{library, host::HostFilePath()};
  std::mutex mutex;
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

}  // namespace

void SetModuleDir(const std::string& dir) { ModuleDir() = dir; }

void HLLAPI_CALL Entry(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  Instance& instance = TheInstance();
  std::lock_guard lock(instance.mutex);
  instance.client.Call(function, data, length, returnCode);
}

}  // namespace cobbret
