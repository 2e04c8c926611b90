/*
 * Writes script lines to a C stream; EdFileWrite passes entries to EdWriteLine in list order and
 * stops at the first failure.
 */
#include "script_file.h"

#include <cstring>

#include "list_entry.h"

namespace editor {

int EdWriteLine(std::FILE* file, const char* text) {
  if (!file) return 0;
  std::size_t length = std::strlen(text);
  if (std::fwrite(text, 1, length, file) != length) return 0;
  // A half-written line end returns 1, which EdFileWrite counts as failed.
  return static_cast<int>(std::fwrite("\r\n", 1, 2, file));
}

bool EdFileWrite(const ScriptList& list, std::FILE* file) {
  int count = list.Count();
  if (count == 0) return EdWriteLine(file, "") == 2;
  for (int i = 0; i < count; ++i)
    if (EdWriteLine(file, LineTextOrEmpty(list.Entry(i)).c_str()) != 2) return false;
  return true;
}

}  // namespace editor
