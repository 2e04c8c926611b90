// The capture library's own memory: a fixed 40960-byte arena with a first-fit
// allocator. Trace nodes and their data blocks live here and nowhere else, so
// the trace can never grow beyond this budget; when the arena is full the
// queue drops its oldest records instead of asking for more.
//
// Every block carries a 4-byte header (its size with an in-use bit, and the
// size of the block before it), so a freed block merges with free neighbours
// on both sides. Blocks are multiples of 8 bytes and their payloads 8-aligned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace capture {

class RecordPool {
 public:
  static constexpr std::size_t kArenaSize = 40960;
  static constexpr std::size_t kHeaderSize = 4;
  static constexpr std::size_t kGranule = 8;
  // Headers sit at 4 mod 8 so that payloads are 8-aligned; the first and last
  // 4 bytes of the arena are therefore never handed out.
  static constexpr std::size_t kFirstBlock = kHeaderSize;
  static constexpr std::size_t kCapacity = kArenaSize - 2 * kHeaderSize;

  RecordPool() { Reset(); }
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;

  // Forgets every block: the arena becomes one free block.
  void Reset();

  // A block of at least n bytes, or null when no free block is large enough.
  void* Allocate(std::size_t n);
  // Returns a block from Allocate; null is ignored.
  void Free(void* p);

  // The arena space a request of n bytes takes, header included; 0 when it can
  // never fit.
  static constexpr std::size_t BlockSize(std::size_t n) {
    if (n > kCapacity) return 0;
    std::size_t size = (n + kHeaderSize + kGranule - 1) / kGranule * kGranule;
    return size <= kCapacity ? size : 0;
  }

  struct Stats {
    std::size_t usedBlocks = 0;
    std::size_t freeBlocks = 0;
    std::size_t freeBytes = 0;
    std::size_t largestFree = 0;
    bool consistent = false;  // block chain, back links, merging and free list agree
  };
  Stats Inspect() const;

 private:
  // Block positions are arena offsets, kept in the arena as 16-bit words;
  // position 0 is no block.
  using Offset = std::size_t;
  // The last 4 bytes hold a header that is always in use, so the last block
  // has a neighbour after it like every other and Free needs no test for the end.
  static constexpr Offset kEndMark = kFirstBlock + kCapacity;

  // A header is two 16-bit words: the size with the in-use bit, then the size
  // of the block before (0 for the first). A free block keeps its list links
  // in the first two words of its payload.
  std::size_t Word(Offset pos) const {
    std::uint16_t v;
    std::memcpy(&v, arena_ + pos, sizeof v);
    return v;
  }
  void SetWord(Offset pos, std::size_t value) {
    const auto v = static_cast<std::uint16_t>(value);
    std::memcpy(arena_ + pos, &v, sizeof v);
  }
  std::size_t SizeAt(Offset at) const { return Word(at) & ~std::size_t{1}; }
  bool UsedAt(Offset at) const { return Word(at) & 1; }
  std::size_t PrevSizeAt(Offset at) const { return Word(at + 2); }
  void SetHeader(Offset at, std::size_t size, bool used) { SetWord(at, size | (used ? 1 : 0)); }
  void SetPrevSize(Offset at, std::size_t prevSize) { SetWord(at + 2, prevSize); }
  Offset PrevFree(Offset at) const { return Word(at + 4); }
  Offset NextFree(Offset at) const { return Word(at + 6); }
  void SetPrevFree(Offset at, Offset v) { SetWord(at + 4, v); }
  void SetNextFree(Offset at, Offset v) { SetWord(at + 6, v); }
  void LinkFree(Offset at);
  void UnlinkFree(Offset at);

  alignas(8) std::uint8_t arena_[kArenaSize];
  Offset freeHead_ = 0;
};

// Inline, as the queue calls them several times for every record.

inline void RecordPool::LinkFree(Offset at) {
  SetPrevFree(at, 0);
  SetNextFree(at, freeHead_);
  if (freeHead_) SetPrevFree(freeHead_, at);
  freeHead_ = at;
}

inline void RecordPool::UnlinkFree(Offset at) {
  const Offset prev = PrevFree(at), next = NextFree(at);
  if (prev) SetNextFree(prev, next);
  else freeHead_ = next;
  if (next) SetPrevFree(next, prev);
}

inline void* RecordPool::Allocate(std::size_t n) {
  const std::size_t need = BlockSize(n);
  if (need == 0) return nullptr;
  for (Offset at = freeHead_; at; at = NextFree(at)) {
    const std::size_t size = Word(at);  // free: no in-use bit
    if (size < need) continue;
    if (size - need < kGranule) {
      // Too little left over to stand alone: hand out the whole block.
      UnlinkFree(at);
      SetHeader(at, size, true);
      return arena_ + at + kHeaderSize;
    }
    // Carve the block from the end, so the free part keeps its place in the list.
    const std::size_t rest = size - need;
    const Offset taken = at + rest;
    SetHeader(at, rest, false);
    SetHeader(taken, need, true);
    SetPrevSize(taken, rest);
    SetPrevSize(taken + need, need);
    return arena_ + taken + kHeaderSize;
  }
  return nullptr;
}

inline void RecordPool::Free(void* p) {
  if (!p) return;
  Offset at = static_cast<std::size_t>(static_cast<std::uint8_t*>(p) - arena_) - kHeaderSize;
  std::size_t size = SizeAt(at);
  const Offset next = at + size;  // the end mark after the last block
  if (!UsedAt(next)) {
    UnlinkFree(next);
    size += SizeAt(next);
  }
  // The first block's size-before is 0, so it finds itself, still in use.
  const Offset prev = at - PrevSizeAt(at);
  if (!UsedAt(prev)) {
    // The free block before grows over this one and keeps its place in the list.
    at = prev;
    size += SizeAt(prev);
  } else {
    LinkFree(at);
  }
  SetHeader(at, size, false);
  SetPrevSize(at + size, size);
}

}  // namespace capture
