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
  using Offset = std::uint16_t;  // position of a block header in the arena; 0 is none

  // Header fields and free-list links are 16-bit words at fixed places:
  // header word 0 size | in-use bit, word 1 size of the block before (0 for
  // the first); a free block keeps its list links in its first payload words.
  std::uint16_t Word(std::size_t pos) const {
    std::uint16_t v;
    std::memcpy(&v, arena_ + pos, sizeof v);
    return v;
  }
  void SetWord(std::size_t pos, std::uint16_t value) { std::memcpy(arena_ + pos, &value, sizeof value); }
  std::uint16_t SizeAt(Offset at) const { return Word(at) & ~1u; }
  bool UsedAt(Offset at) const { return Word(at) & 1u; }
  std::uint16_t PrevSizeAt(Offset at) const { return Word(at + 2); }
  void SetHeader(Offset at, std::size_t size, bool used) {
    SetWord(at, static_cast<std::uint16_t>(size | (used ? 1u : 0u)));
  }
  void SetPrevSize(Offset at, std::size_t prevSize) { SetWord(at + 2, static_cast<std::uint16_t>(prevSize)); }
  Offset PrevFree(Offset at) const { return Word(at + 4); }
  Offset NextFree(Offset at) const { return Word(at + 6); }
  void SetPrevFree(Offset at, Offset v) { SetWord(at + 4, v); }
  void SetNextFree(Offset at, Offset v) { SetWord(at + 6, v); }
  void LinkFree(Offset at);
  void UnlinkFree(Offset at);
  bool IsLast(Offset at) const { return at + SizeAt(at) >= kFirstBlock + kCapacity; }

  alignas(8) std::uint8_t arena_[kArenaSize];
  Offset freeHead_ = 0;
};

}  // namespace capture
