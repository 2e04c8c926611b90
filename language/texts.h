// The runner's texts by number, as the string table holds them.
#pragma once

#include <cstddef>
#include <span>

#include "string_ids.h"

namespace runner {

constexpr std::size_t kTextBufferSize = 256;

// The text of a string-table entry, in one shared 256-byte buffer (at most
// 255 characters), or "String not found" when there is no such entry.
// A caller that needs two texts at once copies the first before loading
// the second.
const char* LoadText(unsigned number);

// The compiled-in entry for a number, or null; no copying, no buffer.
const char* BuiltInText(unsigned number);

struct TextEntry {
  unsigned number;
  const char* text;
};

// Every compiled-in entry, in ascending number order.
std::span<const TextEntry> BuiltInTexts();

// Where LoadText takes its texts from: by default the compiled-in table;
// the Win32 program reads its real string resource instead. The loader
// fills buf (NUL-terminated, at most size - 1 characters) and reports
// whether the entry exists.
using TextLoader = bool (*)(unsigned number, char* buf, std::size_t size);
void SetTextLoader(TextLoader loader);

}  // namespace runner
