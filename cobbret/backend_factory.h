// Backends by the name a configuration entry gives them.
#pragma once

#include <memory>
#include <string>

#include "backend.h"
#include "config.h"
#include "platform.h"

namespace cobbret {

// What a backend is made with: the session it serves, the library's clock,
// and the platform through which it starts or reaches an outside program.
struct BackendContext {
  char shortName;
  Clock& clock;
  Platform& platform;
};

// Makes a backend from the entry's arguments; null when they are wrong,
// with the reason in error.
using BackendMaker = std::unique_ptr<Backend> (*)(const std::string& arguments, const BackendContext& context,
                                                  std::string& error);

struct BackendType {
  const char* name;
  BackendMaker make;
};

// Null when the type is unknown or its arguments are wrong; error (when
// given) then says why.
std::unique_ptr<Backend> MakeBackend(const BackendChoice& choice, const BackendContext& context,
                                     std::string* error = nullptr);

}  // namespace cobbret
