// The trace queue: every record the emulator hands to VINTREL, oldest first,
// held in the library's own pool. When the pool is full the oldest records
// make room for the new one, so the queue always holds the latest stretch of
// traffic that fits.
#pragma once

#include <cstdint>
#include <mutex>

#include "bios_clock.h"
#include "record_pool.h"
#include "tick_source.h"
#include "trace_node.h"

namespace capture {

class TraceQueue {
 public:
  explicit TraceQueue(TickSource& ticks) : ticks_(ticks), bios_(dynamic_cast<BiosClock*>(&ticks)) {}
  TraceQueue(const TraceQueue&) = delete;
  TraceQueue& operator=(const TraceQueue&) = delete;

  // Empties the pool and the queue, as at library start-up.
  void Reset();

  // Captures one record: copies length bytes from data (not read when length
  // is 0) and stamps it. Always returns 1. A record that could not fit even in
  // the empty pool is refused and leaves the queue as it was.
  std::int16_t Vintrel(std::int16_t type, std::uint16_t length, const void* data);

  // Removes the oldest record, if any, and frees its node and data block.
  // The caller holds the lock. Inline: VINTREL drops one for nearly every
  // record it takes once the pool is full.
  void DropOldestNode() {
    if (nTraceCount == 0) return;
    TraceNode* node = pTraceHead;
    pTraceHead = node->next;
    if (--nTraceCount == 0) pTraceHead = pTraceTail = nullptr;
    pool_.Free(node->data);
    pool_.Free(node);
    // The oldest records are the pool's memory touched longest ago: ask now
    // for what the next drop reads, the next node but one and the header of
    // the next node's data (that node was asked for at the drop before).
    if (TraceNode* next = pTraceHead) {
      __builtin_prefetch(next->next);
      if (next->data) __builtin_prefetch(next->data - RecordPool::kHeaderSize);
    }
  }

  // Callers that walk the queue or borrow from the pool hold this; VINTREL
  // takes it itself.
  std::mutex& Lock() { return lock_; }
  RecordPool& Pool() { return pool_; }

  TraceNode* pTraceHead = nullptr;  // oldest node, null when empty
  TraceNode* pTraceTail = nullptr;  // youngest node, null when empty
  std::uint16_t nTraceCount = 0;

 private:
  TraceNode* AllocateNode();
  std::uint8_t* AllocateBlock(std::size_t size, TraceNode*& node);
  void Append(TraceNode* node);

  TickSource& ticks_;
  // The library's own clock when ticks_ is one, called without the
  // indirection of a TickSource: one call less for every record.
  BiosClock* bios_;
  std::mutex lock_;
  RecordPool pool_;
};

}  // namespace capture
