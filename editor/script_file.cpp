#include "script_file.h"

#include "list_entry.h"
#include "script_writer.h"

namespace editor {

using runner::EdWriteLine;

bool EdFileWrite(const ScriptList& list, std::FILE* file) {
  int count = list.Count();
  if (count == 0) return EdWriteLine(file, "") == 2;
  for (int i = 0; i < count; ++i)
    if (EdWriteLine(file, LineTextOrEmpty(list.Entry(i)).c_str()) != 2) return false;
  return true;
}

}  // namespace editor
