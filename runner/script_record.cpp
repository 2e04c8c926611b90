/*
 * Allocates a command block as one zeroed array of equal slots, so each line starts out as an
 * empty string, and copies text into single slots.
 */
#include "script_record.h"

#include <cstring>
#include <new>

namespace runner {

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
  // Longer text is cut to kSlotSize - 1 characters, leaving a byte for the NUL.
  std::size_t n = strnlen(text, kSlotSize - 1);
  std::memcpy(slot, text, n);
  slot[n] = '\0';
}

}  // namespace runner
