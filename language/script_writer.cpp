#include "script_writer.h"

#include <cstring>

namespace runner {

int EdWriteLine(std::FILE* file, const char* text) {
  if (!file) return 0;
  std::size_t length = std::strlen(text);
  if (std::fwrite(text, 1, length, file) != length) return 0;
  return static_cast<int>(std::fwrite("\r\n", 1, 2, file));
}

bool AppendScriptLines(const std::string& path, std::span<const std::string> lines) {
  std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "r+b");
  if (!file || std::fseek(file, 0, SEEK_END) != 0) {
    if (file) std::fclose(file);
    return false;
  }
  bool ok = true;
  for (const std::string& line : lines) ok = EdWriteLine(file, line.c_str()) == 2 && ok;
  return std::fclose(file) == 0 && ok;
}

}  // namespace runner
