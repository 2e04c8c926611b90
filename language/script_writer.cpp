#include "script_writer.h"

#include <cstring>

namespace runner {

int EdWriteLine(std::FILE* file, const char* text) {
  if (!file) return 0;
  std::size_t length = std::strlen(text);
  if (std::fwrite(text, 1, length, file) != length) return 0;
  return static_cast<int>(std::fwrite("\r\n", 1, 2, file));
}

}  // namespace runner
