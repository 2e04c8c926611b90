#include "script_record.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace runner {

bool ScriptRecord::SetPath(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  if (nameStart == path.size()) return false;
  std::size_t cut = std::max(nameStart, path.size() - std::min(path.size(), kNameSize - 1));
  if (cut >= kDirSize) return false;
  path.copy(szDir, cut);
  szDir[cut] = '\0';
  std::size_t nameLength = path.copy(szName, kNameSize - 1, cut);
  szName[nameLength] = '\0';
  return true;
}

std::unique_ptr<CommandBlock> CommandBlock::Allocate(int lines) {
  if (lines < 0 || lines > kMaxBlockLines) return nullptr;
  // One spare slot keeps an empty block a real allocation.
  std::size_t bytes = (static_cast<std::size_t>(lines) + 1) * kSlotSize;
  std::unique_ptr<char[]> slots(new (std::nothrow) char[bytes]());
  if (!slots) return nullptr;
  return std::unique_ptr<CommandBlock>(new (std::nothrow) CommandBlock(std::move(slots), lines));
}

void CommandBlock::SetLine(int i, const char* text) {
  char* slot = Slot(i);
  std::size_t n = strnlen(text, kSlotSize - 1);
  std::memcpy(slot, text, n);
  slot[n] = '\0';
}

}  // namespace runner
