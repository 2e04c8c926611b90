#include "record_pool.h"

namespace capture {

static_assert(RecordPool::kArenaSize <= 0xFFFF, "offsets and sizes are 16-bit words");
static_assert(RecordPool::kCapacity % RecordPool::kGranule == 0);

void RecordPool::Reset() {
  SetHeader(kFirstBlock, kCapacity, false);
  SetPrevSize(kFirstBlock, 0);
  freeHead_ = 0;
  LinkFree(kFirstBlock);
}

void RecordPool::LinkFree(Offset at) {
  SetPrevFree(at, 0);
  SetNextFree(at, freeHead_);
  if (freeHead_) SetPrevFree(freeHead_, at);
  freeHead_ = at;
}

void RecordPool::UnlinkFree(Offset at) {
  Offset prev = PrevFree(at), next = NextFree(at);
  if (prev) SetNextFree(prev, next);
  else freeHead_ = next;
  if (next) SetPrevFree(next, prev);
}

void* RecordPool::Allocate(std::size_t n) {
  std::size_t need = BlockSize(n);
  if (need == 0) return nullptr;
  for (Offset at = freeHead_; at; at = NextFree(at)) {
    std::size_t size = SizeAt(at);
    if (size < need) continue;
    if (size - need < kGranule) {
      // Too little left over to stand alone: hand out the whole block.
      UnlinkFree(at);
      SetHeader(at, size, true);
      return arena_ + at + kHeaderSize;
    }
    // Carve the block from the end, so the free part keeps its place in the list.
    std::size_t rest = size - need;
    SetHeader(at, rest, false);
    Offset taken = static_cast<Offset>(at + rest);
    SetHeader(taken, need, true);
    SetPrevSize(taken, rest);
    if (!IsLast(taken)) SetPrevSize(static_cast<Offset>(taken + need), need);
    return arena_ + taken + kHeaderSize;
  }
  return nullptr;
}

void RecordPool::Free(void* p) {
  if (!p) return;
  Offset at = static_cast<Offset>(static_cast<std::uint8_t*>(p) - arena_ - kHeaderSize);
  std::size_t size = SizeAt(at);
  if (!IsLast(at)) {
    Offset next = static_cast<Offset>(at + size);
    if (!UsedAt(next)) {
      UnlinkFree(next);
      size += SizeAt(next);
    }
  }
  if (at != kFirstBlock) {
    Offset prev = static_cast<Offset>(at - PrevSizeAt(at));
    if (!UsedAt(prev)) {
      // The free block before grows over this one and stays in the list.
      size += SizeAt(prev);
      SetHeader(prev, size, false);
      if (!IsLast(prev)) SetPrevSize(static_cast<Offset>(prev + size), size);
      return;
    }
  }
  SetHeader(at, size, false);
  if (!IsLast(at)) SetPrevSize(static_cast<Offset>(at + size), size);
  LinkFree(at);
}

RecordPool::Stats RecordPool::Inspect() const {
  Stats s;
  bool ok = true;
  std::size_t prevSize = 0;
  bool prevFree = false;
  std::size_t at = kFirstBlock;
  const std::size_t end = kFirstBlock + kCapacity;
  while (at < end) {
    std::size_t size = SizeAt(static_cast<Offset>(at));
    if (size < kGranule || at + size > end || PrevSizeAt(static_cast<Offset>(at)) != prevSize) {
      ok = false;
      break;
    }
    bool isFree = !UsedAt(static_cast<Offset>(at));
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
    if (UsedAt(f) || PrevFree(f) != prev || ++listed > s.freeBlocks) ok = false;
    prev = f;
  }
  s.consistent = ok && listed == s.freeBlocks;
  return s;
}

}  // namespace capture
