#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "capture_test_support.h"
#include "record_pool.h"
#include "trace_queue.h"

using namespace capture_test;
using capture::RecordPool;
using capture::TraceNode;

namespace {

// The largest data length whose node and block still fit in the empty pool.
constexpr std::uint16_t kLargestLength =
    RecordPool::kCapacity - RecordPool::kHeaderSize - 32 /* node block */ - 3 /* tag */;

std::uint16_t FillUntilFirstDrop(capture::TraceQueue& q, std::uint16_t length, std::int16_t type = 1) {
  std::uint16_t seq = 0;
  while (true) {
    std::uint16_t before = q.nTraceCount;
    Capture(q, type, length, seq++);
    if (q.nTraceCount <= before) return seq;
  }
}

}  // namespace

TEST(TraceQueue, StartsEmpty) {
  QueueUnderTest q;
  EXPECT_EQ(q->pTraceHead, nullptr);
  EXPECT_EQ(q->pTraceTail, nullptr);
  EXPECT_EQ(q->nTraceCount, 0);
  EXPECT_TRUE(QueueIsSound(*q));
}

// Call order is kept for every type, dumped or not, and every field is stored.
TEST(TraceQueue, KeepsCallOrderAndEveryFieldWhateverTheType) {
  QueueUnderTest q;
  const std::int16_t types[] = {5, -3, 0, 10, 11, 1, 32767, -32768, 7, 2};
  q.ticks.next = 0x0012FFFE;  // crosses a word boundary on the way
  std::uint16_t seq = 0;
  for (std::int16_t t : types) {
    Capture(*q, t, static_cast<std::uint16_t>(2 + seq * 5), seq);
    ++seq;
    ASSERT_TRUE(QueueIsSound(*q));
  }
  ASSERT_EQ(q->nTraceCount, std::size(types));
  std::uint32_t tick = 0x0012FFFE;
  std::size_t i = 0;
  for (const TraceNode* n = q->pTraceHead; n; n = n->next, ++i, ++tick) {
    EXPECT_EQ(n->type, types[i]);
    EXPECT_EQ(n->length, 2 + i * 5);
    EXPECT_EQ(SeqOf(*n), i);
    EXPECT_EQ(n->tickLow, tick & 0xFFFF);
    EXPECT_EQ(n->tickHigh, tick >> 16);
    EXPECT_EQ(std::memcmp(n->data, "KRY", 3), 0);
  }
  EXPECT_EQ(q->pTraceTail->next, nullptr);
}

TEST(TraceQueue, CopiesTheCallersBytesAndKeepsNothingOfTheirs) {
  QueueUnderTest q;
  std::uint8_t bytes[] = {0x2D, 0x00, 0xFF, 0x80};
  q->Vintrel(1, sizeof bytes, bytes);
  std::memset(bytes, 0, sizeof bytes);
  const TraceNode* n = q->pTraceHead;
  EXPECT_EQ(std::memcmp(n->data, "KRY\x2D\x00\xFF\x80", 7), 0);
  EXPECT_NE(static_cast<const void*>(capture::RecordBytes(*n)), static_cast<const void*>(bytes));
}

TEST(TraceQueue, LengthZeroQueuesANodeWithoutDataAndNeverReadsThePointer) {
  QueueUnderTest q;
  EXPECT_EQ(q->Vintrel(3, 0, nullptr), 1);
  ASSERT_EQ(q->nTraceCount, 1);
  EXPECT_EQ(q->pTraceHead->data, nullptr);
  EXPECT_EQ(q->pTraceHead->length, 0);
  EXPECT_TRUE(QueueIsSound(*q));
}

TEST(TraceQueue, DropOldestNodeTakesFromTheHeadAndLeavesAnEmptyQueueClean) {
  QueueUnderTest q;
  q->DropOldestNode();  // empty: nothing happens
  EXPECT_TRUE(QueueIsSound(*q));
  for (std::uint16_t s = 0; s < 3; ++s) Capture(*q, 1, 8, s);
  q->Vintrel(2, 0, nullptr);
  for (std::vector<std::uint16_t> left : {std::vector<std::uint16_t>{1, 2}, {2}}) {
    q->DropOldestNode();
    ASSERT_TRUE(QueueIsSound(*q));
    EXPECT_EQ(SeqOf(*q->pTraceHead), left.front());
  }
  q->DropOldestNode();
  EXPECT_EQ(q->pTraceHead->data, nullptr);
  q->DropOldestNode();
  EXPECT_TRUE(QueueIsSound(*q));
  EXPECT_EQ(q->nTraceCount, 0);
  EXPECT_EQ(q->Pool().Inspect().largestFree, RecordPool::kCapacity);
}

// Once the pool is full, records of one size replace the oldest one for one:
// the queue is always the newest stretch of calls, in order.
TEST(TraceQueue, UnderSteadyPressureEachRecordPushesOutTheOldest) {
  QueueUnderTest q;
  std::uint16_t seq = FillUntilFirstDrop(*q, 64);
  const std::uint16_t full = q->nTraceCount;
  EXPECT_GT(full, 300);  // the pool budget, not a record count, bounds the queue
  for (int i = 0; i < 2000; ++i) {
    Capture(*q, static_cast<std::int16_t>(i % 12), 64, seq++);
    ASSERT_EQ(q->nTraceCount, full);
    ASSERT_TRUE(QueueIsSound(*q));
  }
  auto order = Sequence(*q);
  EXPECT_EQ(order.back(), seq - 1);
  for (std::size_t i = 1; i < order.size(); ++i) ASSERT_EQ(order[i], order[i - 1] + 1);
}

// A large record needs the room of many small ones: it pushes out just the
// oldest ones it needs, is kept itself, and smaller records refill the pool
// without further drops until it is full again.
TEST(TraceQueue, ALargeRecordPushesOutAsManyOldestAsItNeeds) {
  QueueUnderTest q;
  std::uint16_t seq = FillUntilFirstDrop(*q, 40);
  const std::uint16_t full = q->nTraceCount;
  const std::uint16_t firstBefore = SeqOf(*q->pTraceHead);
  Capture(*q, 9, 4000, seq++);
  ASSERT_TRUE(QueueIsSound(*q));
  EXPECT_EQ(SeqOf(*q->pTraceTail), seq - 1);
  EXPECT_EQ(q->pTraceTail->length, 4000);
  const std::size_t small = RecordPool::BlockSize(sizeof(TraceNode)) + RecordPool::BlockSize(43);
  const std::size_t large = RecordPool::BlockSize(sizeof(TraceNode)) + RecordPool::BlockSize(4003);
  const std::size_t dropped = full + 1 - q->nTraceCount;
  EXPECT_GE(dropped, large / small - 1);  // at least the room it needs
  EXPECT_LE(dropped, large / small + 2);  // and not more
  auto order = Sequence(*q);
  EXPECT_EQ(order.front(), firstBefore + dropped);
  for (std::size_t i = 1; i < order.size(); ++i) ASSERT_EQ(order[i], order[i - 1] + 1);
}

TEST(TraceQueue, NoRecordIsDroppedWhileThePoolHasRoom) {
  QueueUnderTest q;
  for (std::uint16_t s = 0; s < 200; ++s) {
    Capture(*q, 1, 100, s);
    ASSERT_EQ(q->nTraceCount, s + 1);
  }
  EXPECT_EQ(SeqOf(*q->pTraceHead), 0);
}

// The largest record the empty pool holds is kept even when it arrives at a
// full pool; one byte more can never fit and is refused, leaving the queue be.
TEST(TraceQueue, TheLargestRecordIsKeptAndALargerOneRefused) {
  QueueUnderTest q;
  std::uint16_t seq = FillUntilFirstDrop(*q, 24);
  Capture(*q, 7, kLargestLength, seq++);
  ASSERT_TRUE(QueueIsSound(*q));
  ASSERT_EQ(q->nTraceCount, 1);
  EXPECT_EQ(q->pTraceHead->length, kLargestLength);
  EXPECT_EQ(SeqOf(*q->pTraceHead), seq - 1);

  for (std::uint32_t length : {kLargestLength + 1u, 65535u}) {
    const TraceNode* head = q->pTraceHead;
    std::vector<std::uint8_t> big(length, 0xAB);
    EXPECT_EQ(q->Vintrel(1, static_cast<std::uint16_t>(length), big.data()), 1);
    EXPECT_EQ(q->nTraceCount, 1);
    EXPECT_EQ(q->pTraceHead, head);
    EXPECT_TRUE(QueueIsSound(*q));
  }
}

// Several threads capture while another dumps: the lock keeps the chain and
// the pool whole, and each thread's records stay in its own call order.
TEST(TraceQueue, ConcurrentCallersAndDumpsKeepTheQueueSound) {
  QueueUnderTest q;
  constexpr int kThreads = 4, kPerThread = 3000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        std::uint8_t data[6] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8),
                                static_cast<std::uint8_t>(t)};
        q->Vintrel(static_cast<std::int16_t>(1 + t), sizeof data, data);
      }
    });
  std::thread dumper([&] {
    for (int i = 0; i < 50; ++i) {
      Bytes d = Dump(*q);
      ASSERT_FALSE(d.empty());
      ASSERT_EQ(d.back(), 0xFF);
    }
  });
  for (auto& th : threads) th.join();
  dumper.join();
  ASSERT_TRUE(QueueIsSound(*q));
  int last[kThreads] = {-1, -1, -1, -1};
  for (const TraceNode* n = q->pTraceHead; n; n = n->next) {
    int t = capture::RecordBytes(*n)[2];
    int i = SeqOf(*n);
    ASSERT_GT(i, last[t]);
    last[t] = i;
  }
  // The last call of all was some thread's last one.
  EXPECT_EQ(SeqOf(*q->pTraceTail), kPerThread - 1);
}
