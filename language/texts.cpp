#include "texts.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace runner {
namespace {

constexpr TextEntry kTexts[] = {
#define RUNNER_STRING(name, number, text) {number, text},
#include "runner_strings.inc"
#undef RUNNER_STRING
};

constexpr bool SortedByNumber() {
  for (std::size_t i = 1; i < std::size(kTexts); ++i)
    if (kTexts[i - 1].number >= kTexts[i].number) return false;
  return true;
}
static_assert(SortedByNumber(), "the string list must be in ascending, unique number order");

bool LoadBuiltIn(unsigned number, char* buf, std::size_t size) {
  const char* text = BuiltInText(number);
  if (!text) return false;
  std::size_t n = std::min(std::strlen(text), size - 1);
  std::memcpy(buf, text, n);
  buf[n] = '\0';
  return true;
}

TextLoader gLoader = LoadBuiltIn;
char gBuffer[kTextBufferSize];

}  // namespace

const char* BuiltInText(unsigned number) {
  auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                             [](const TextEntry& e, unsigned n) { return e.number < n; });
  return (it != std::end(kTexts) && it->number == number) ? it->text : nullptr;
}

std::span<const TextEntry> BuiltInTexts() { return kTexts; }

const char* LoadText(unsigned number) {
  if (!gLoader(number, gBuffer, sizeof gBuffer)) std::strcpy(gBuffer, "String not found");
  return gBuffer;
}

void SetTextLoader(TextLoader loader) { gLoader = loader ? loader : LoadBuiltIn; }

}  // namespace runner
