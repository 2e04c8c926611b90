/*
 * Lays out the arena as one free block before an end mark, and checks it in two passes. Inspect
 * first follows the block sizes, then the free list, and compares what both found.
 */
#include "record_pool.h"

namespace capture {

static_assert(RecordPool::kArenaSize <= 0xFFFF, "offsets and sizes are 16-bit words");
// 40952 is 5119 * 8; sizes in multiples of 8 leave bit 0 free for the in-use bit.
static_assert(RecordPool::kCapacity % RecordPool::kGranule == 0);

void RecordPool::Reset() {
  SetHeader(kFirstBlock, kCapacity, false);
  SetPrevSize(kFirstBlock, 0);
  SetHeader(kEndMark, 0, true);
  SetPrevSize(kEndMark, kCapacity);
  // Cleared before LinkFree, which would otherwise chain the new block to the old head.
  freeHead_ = 0;
  LinkFree(kFirstBlock);
}

RecordPool::Stats RecordPool::Inspect() const {
  Stats s;
  bool ok = true;
  std::size_t prevSize = 0;
  bool prevFree = false;
  Offset at = kFirstBlock;
  const Offset end = kEndMark;
  while (at < end) {
    std::size_t size = SizeAt(at);
    // A size of 0 would keep the walk on the same block.
    if (size < kGranule || at + size > end || PrevSizeAt(at) != prevSize) {
      ok = false;
      break;
    }
    bool isFree = !UsedAt(at);
    if (isFree) {
      if (prevFree) ok = false;  // two free neighbours that were not merged
      ++s.freeBlocks;
      s.freeBytes += size;
      if (size > s.largestFree) s.largestFree = size;
    } else {
      ++s.usedBlocks;
    }
    prevFree = isFree;
    prevSize = size;
    at += size;
  }
  if (at != end) ok = false;
  // The free list must hold exactly the free blocks, with sound back links.
  std::size_t listed = 0;
  Offset prev = 0;
  for (Offset f = freeHead_; ok && f; f = NextFree(f)) {
    // Counting past freeBlocks also ends a list that loops.
    if (UsedAt(f) || PrevFree(f) != prev || ++listed > s.freeBlocks) ok = false;
    prev = f;
  }
  s.consistent = ok && listed == s.freeBlocks;
  return s;
}

}  // namespace capture
