// Shared pieces of the capture tests: a clock that counts, a queue with its
// invariants checked, and dumps kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dump_output.h"
#include "dump_writer.h"
#include "tick_source.h"
#include "trace_queue.h"

namespace capture_test {

using Bytes = std::vector<std::uint8_t>;

class CountingTicks : public capture::TickSource {
 public:
  std::uint32_t next = 0x00010000;
  std::uint32_t Now() override { return next++; }
};

class MemoryOutput : public capture::DumpOutput {
 public:
  Bytes bytes;
  bool Write(const std::uint8_t* p, std::size_t n) override {
    bytes.insert(bytes.end(), p, p + n);
    return true;
  }
};

// A queue with its own clock; heap-allocated because the pool is 40 KB.
struct QueueUnderTest {
  CountingTicks ticks;
  std::unique_ptr<capture::TraceQueue> queue = std::make_unique<capture::TraceQueue>(ticks);
  capture::TraceQueue& operator*() { return *queue; }
  capture::TraceQueue* operator->() { return queue.get(); }
};

// Count, both ends and the chain agree, and the pool is sound.
inline ::testing::AssertionResult QueueIsSound(const capture::TraceQueue& q) {
  if ((q.nTraceCount == 0) != (q.pTraceHead == nullptr) || (q.nTraceCount == 0) != (q.pTraceTail == nullptr))
    return ::testing::AssertionFailure() << "count " << q.nTraceCount << " disagrees with the end pointers";
  std::size_t walked = 0;
  const capture::TraceNode* last = nullptr;
  for (const capture::TraceNode* n = q.pTraceHead; n && walked <= q.nTraceCount; n = n->next) {
    last = n;
    ++walked;
  }
  if (walked != q.nTraceCount) return ::testing::AssertionFailure() << "walked " << walked << " of " << q.nTraceCount;
  if (last != q.pTraceTail) return ::testing::AssertionFailure() << "the walk does not end at the tail";
  if (!const_cast<capture::TraceQueue&>(q).Pool().Inspect().consistent)
    return ::testing::AssertionFailure() << "the pool's blocks are inconsistent";
  return ::testing::AssertionSuccess();
}

// Captures a record whose data is its sequence number in the first two bytes
// followed by filler, so that order and content can be checked afterwards.
inline void Capture(capture::TraceQueue& q, std::int16_t type, std::uint16_t length, std::uint16_t seq) {
  Bytes data(length, static_cast<std::uint8_t>(seq * 7 + 1));
  if (length >= 2) {
    data[0] = static_cast<std::uint8_t>(seq & 0xFF);
    data[1] = static_cast<std::uint8_t>(seq >> 8);
  }
  EXPECT_EQ(q.Vintrel(type, length, data.data()), 1);
}

inline std::uint16_t SeqOf(const capture::TraceNode& n) {
  return static_cast<std::uint16_t>(n.data[3] | (n.data[4] << 8));
}

inline std::vector<std::uint16_t> Sequence(const capture::TraceQueue& q) {
  std::vector<std::uint16_t> seq;
  for (const capture::TraceNode* n = q.pTraceHead; n; n = n->next) seq.push_back(SeqOf(*n));
  return seq;
}

inline Bytes Dump(capture::TraceQueue& q) {
  MemoryOutput out;
  EXPECT_TRUE(capture::WriteDump(q, out));
  return out.bytes;
}

}  // namespace capture_test
