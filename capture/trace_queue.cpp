#include "trace_queue.h"

#include <cstring>
#include <new>

namespace capture {

void TraceQueue::Reset() {
  std::lock_guard<std::mutex> hold(lock_);
  pool_.Reset();
  pTraceHead = pTraceTail = nullptr;
  nTraceCount = 0;
}

// Inline, as are the pool's calls: VINTREL runs these for every record.
inline TraceNode* TraceQueue::AllocateNode() {
  for (;;) {
    if (void* p = pool_.Allocate(sizeof(TraceNode))) return new (p) TraceNode{};
    if (nTraceCount == 0) return nullptr;
    DropOldestNode();
  }
}

// The new node is not in the queue yet, so dropping never takes it. If the
// whole queue has gone and the block still does not fit, the node itself
// splits the free space: take it out and place both again in the empty pool.
inline std::uint8_t* TraceQueue::AllocateBlock(std::size_t size, TraceNode*& node) {
  for (;;) {
    if (void* p = pool_.Allocate(size)) return static_cast<std::uint8_t*>(p);
    if (nTraceCount > 0) {
      DropOldestNode();
      continue;
    }
    pool_.Free(node);
    void* again = pool_.Allocate(sizeof(TraceNode));
    node = again ? new (again) TraceNode{} : nullptr;
    return node ? static_cast<std::uint8_t*>(pool_.Allocate(size)) : nullptr;
  }
}

void TraceQueue::Append(TraceNode* node) {
  if (nTraceCount == 0) pTraceHead = node;
  else pTraceTail->next = node;
  pTraceTail = node;
  ++nTraceCount;
}

std::int16_t TraceQueue::Vintrel(std::int16_t type, std::uint16_t length, const void* data) {
  const std::size_t blockSize = length ? length + kDataTagSize : 0;
  const std::size_t nodeArea = RecordPool::BlockSize(sizeof(TraceNode));
  const std::size_t blockArea = length ? RecordPool::BlockSize(blockSize) : 0;
  if ((length && blockArea == 0) || nodeArea + blockArea > RecordPool::kCapacity) return 1;

  std::lock_guard<std::mutex> hold(lock_);
  TraceNode* node = AllocateNode();
  if (!node) return 1;  // not reached: the empty pool holds any record that passed the check
  const std::uint32_t tick = bios_ ? bios_->BiosClock::Now() : ticks_.Now();
  std::uint8_t* block = nullptr;
  if (length) {
    block = AllocateBlock(blockSize, node);
    if (!block) {  // not reached, as above
      pool_.Free(node);
      return 1;
    }
    std::memcpy(block, kDataTag, kDataTagSize);
    std::memcpy(block + kDataTagSize, data, length);
  }
  node->type = type;
  node->length = length;
  node->tickLow = static_cast<std::uint16_t>(tick & 0xFFFF);
  node->tickHigh = static_cast<std::uint16_t>(tick >> 16);
  node->data = block;
  Append(node);
  return 1;
}

}  // namespace capture
