// Backends by the name a configuration entry gives them.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "backend.h"
#include "config.h"

namespace cobbret {

// Makes a backend from the entry's arguments; null when they are wrong.
using BackendMaker = std::unique_ptr<Backend> (*)(const std::string& arguments, Clock& clock);

struct BackendType {
  const char* name;
  BackendMaker make;
};

std::span<const BackendType> BackendTypes();

// Null when the type is unknown or its arguments are wrong.
std::unique_ptr<Backend> MakeBackend(const BackendChoice& choice, Clock& clock);

}  // namespace cobbret
