/*
 * Exercises RecordPool through Allocate, Free and Inspect, with sizes checked against BlockSize.
 * Deterministic tests pin down the rounding, the capacity limit and the merging of freed blocks; a
 * random run then compares the pool with a list of live blocks. Tests that allocate end by freeing
 * what they took and expecting a single free block again, so a lost or unmerged block shows up
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "record_pool.h"

using capture::RecordPool;

namespace {

// A live allocation in the random test: n is the size asked for, not the rounded block size, and
// all n bytes hold fill.
struct Block {
  std::uint8_t* p;
  std::size_t n;
  std::uint8_t fill;
};

bool Intact(const Block& b) {
  return std::all_of(b.p, b.p + b.n, [&](std::uint8_t c) { return c == b.fill; });
}

// Free sizes include the block header, so an empty pool reports the full kCapacity although
// slightly less can be requested.
void ExpectEmpty(const RecordPool& pool) {
  auto s = pool.Inspect();
  EXPECT_TRUE(s.consistent);
  EXPECT_EQ(s.usedBlocks, 0u);
  EXPECT_EQ(s.freeBlocks, 1u);
  EXPECT_EQ(s.largestFree, RecordPool::kCapacity);
}

}  // namespace

TEST(RecordPool, StartsAsOneFreeBlockOfTheWholeCapacity) {
  auto pool = std::make_unique<RecordPool>();
  ExpectEmpty(*pool);
  EXPECT_EQ(RecordPool::kCapacity, 40952u);
}

TEST(RecordPool, RequestSizesRoundToTheGranuleWithTheHeader) {
  // Four header bytes are added and the sum rounded up to a multiple of 8: 5 + 4 = 9 gives 16. A
  // result of 0 means the request can never fit.
  struct Case {
    std::size_t request, block;
  } cases[] = {{0, 8}, {1, 8}, {4, 8}, {5, 16}, {24, 32}, {67, 72}, {RecordPool::kCapacity - 4, RecordPool::kCapacity},
               {RecordPool::kCapacity - 3, 0}, {70000, 0}};
  for (auto c : cases) EXPECT_EQ(RecordPool::BlockSize(c.request), c.block) << c.request;
}

// Freed blocks must merge with free neighbours on both sides, whatever the order.
TEST(RecordPool, FreeingInAnyOrderMergesBackToOneBlock) {
  enum Order { kForward, kBackward, kOddsThenEvens, kMiddleOut };
  for (Order order : {kForward, kBackward, kOddsThenEvens, kMiddleOut}) {
    auto pool = std::make_unique<RecordPool>();
    std::vector<void*> blocks;
    // Sizes run from 2 to 97, then 1, and repeat until a request fails. One-byte requests then use
    // up the smallest blocks, so no free block is left.
    for (std::size_t n = 1; void* p = pool->Allocate(n % 97 + 1); ++n) blocks.push_back(p);
    while (void* p = pool->Allocate(1)) blocks.push_back(p);  // the last scraps
    EXPECT_EQ(pool->Inspect().freeBlocks, 0u);
    std::vector<std::size_t> idx(blocks.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    if (order == kBackward) std::reverse(idx.begin(), idx.end());
    if (order == kOddsThenEvens) std::stable_partition(idx.begin(), idx.end(), [](std::size_t i) { return i % 2; });
    if (order == kMiddleOut)
      std::sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        // Distance from the middle index, taken as larger minus smaller because the unsigned
        // difference would wrap below zero.
        auto d = [&](std::size_t i) { return std::max(i, blocks.size() / 2) - std::min(i, blocks.size() / 2); };
        return d(a) < d(b);
      });
    for (std::size_t i : idx) {
      pool->Free(blocks[i]);
      ASSERT_TRUE(pool->Inspect().consistent) << "order " << order;
    }
    ExpectEmpty(*pool);
  }
}

TEST(RecordPool, TheWholeCapacityIsOneAllocationAndNothingMore) {
  auto pool = std::make_unique<RecordPool>();
  void* all = pool->Allocate(RecordPool::kCapacity - RecordPool::kHeaderSize);
  ASSERT_NE(all, nullptr);
  // Even an empty request needs a block for its header, so a full pool refuses it.
  EXPECT_EQ(pool->Allocate(0), nullptr);
  pool->Free(all);
  EXPECT_EQ(pool->Allocate(RecordPool::kCapacity), nullptr);
  pool->Free(nullptr);
  ExpectEmpty(*pool);
}

// Random churn against a model: blocks never overlap (their fill survives),
// stay 8-aligned, and the block chain stays sound after every step.
TEST(RecordPool, RandomChurnKeepsBlocksApartAndTheChainSound) {
  auto pool = std::make_unique<RecordPool>();
  std::mt19937 rng(12345);
  std::vector<Block> live;
  for (int step = 0; step < 20000; ++step) {
    bool allocate = live.empty() || rng() % 100 < 55;
    if (allocate) {
      std::size_t n = rng() % 4 == 0 ? rng() % 2000 : rng() % 120;
      auto* p = static_cast<std::uint8_t*>(pool->Allocate(n));
      if (!p) {
        // A refusal is right only when no single free block is large enough; the total free space
        // may still exceed the request.
        EXPECT_LT(pool->Inspect().largestFree, RecordPool::BlockSize(n));
        continue;
      }
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
      Block b{p, n, static_cast<std::uint8_t>(step)};
      std::memset(p, b.fill, n);
      live.push_back(b);
    } else {
      std::size_t i = rng() % live.size();
      ASSERT_TRUE(Intact(live[i])) << "step " << step;
      pool->Free(live[i].p);
      // The last entry fills the gap, which is fine because the order of live blocks has no
      // meaning.
      live[i] = live.back();
      live.pop_back();
    }
    ASSERT_TRUE(pool->Inspect().consistent) << "step " << step;
  }
  for (const Block& b : live) {
    ASSERT_TRUE(Intact(b));
    pool->Free(b.p);
  }
  ExpectEmpty(*pool);
}
