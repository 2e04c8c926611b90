#include "backend_factory.h"

#include <array>
#include <optional>

#include "backends/demo/demo_host.h"
#include "backends/demo/demo_options.h"
#include "backends/s3270/s3270_backend.h"

namespace cobbret {
namespace {

std::unique_ptr<Backend> MakeDemo(const std::string& arguments, const BackendContext& context, std::string& error) {
  std::optional<DemoTiming> timing = demo::ParseOptions(arguments, &error);
  if (!timing) return nullptr;
  return std::make_unique<DemoHost>(context.clock, *timing);
}

constexpr std::array kTypes = {
    BackendType{"demo", MakeDemo},
    BackendType{"s3270", s3270::MakeS3270Backend},
};

}  // namespace

std::unique_ptr<Backend> MakeBackend(const BackendChoice& choice, const BackendContext& context, std::string* error) {
  std::string reason;
  for (const BackendType& type : kTypes) {
    if (choice.type != type.name) continue;
    std::unique_ptr<Backend> backend = type.make(choice.arguments, context, reason);
    if (!backend && error) *error = reason.empty() ? "the backend could not be made" : reason;
    return backend;
  }
  if (error) {
    *error = "no such backend (there are:";
    for (const BackendType& type : kTypes) *error += std::string(" ") + type.name;
    *error += ")";
  }
  return nullptr;
}

}  // namespace cobbret
