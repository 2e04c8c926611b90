#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "capture_test_support.h"
#include "dump_format.h"
#include "dump_writer.h"

using namespace capture_test;
using capture::TraceNode;

namespace {

struct Rec {
  std::int16_t type;
  std::uint16_t length;
};

// Sequence numbers of the records in a dump, checking its framing on the way.
std::vector<std::uint16_t> WrittenSequence(const Bytes& d) {
  std::vector<std::uint16_t> seq;
  std::size_t at = 0;
  while (at < d.size() && dump::IsMarker(d[at])) {
    auto h = dump::DecodeHeaderAfterMarker(d[at], &d[at + 1]);
    at += dump::kRecordHeaderSize;
    seq.push_back(static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8)));
    at += h.length;
  }
  EXPECT_EQ(at + 1, d.size()) << "exactly one trailer after the records";
  if (at < d.size()) {
    EXPECT_EQ(d[at], 0xFF);
  }
  return seq;
}

// Accepts the first `room` bytes, then fails every write.
class FailingOutput : public capture::DumpOutput {
 public:
  explicit FailingOutput(std::size_t room) : room_(room) {}
  bool Write(const std::uint8_t*, std::size_t n) override {
    if (n > room_) {
      room_ = 0;
      return false;
    }
    room_ -= n;
    return true;
  }

 private:
  std::size_t room_;
};

}  // namespace

// Every field in place, little-endian, marker and kind from the type, the tag
// left out, type 11 passed over, and one trailer.
TEST(DumpWriter, WritesRecordsByteForByte) {
  QueueUnderTest q;
  q.ticks.next = 0x0012ABCD;
  const std::uint8_t piu[] = {0x2D, 0x00};
  const std::uint8_t sent[] = {0x01, 0x02, 0x03};
  const std::uint8_t other[] = {0xEE};
  const std::uint8_t qel[] = {0x10};
  const std::vector<std::uint8_t> vpl(300, 0x5A);
  q->Vintrel(1, sizeof piu, piu);
  q->Vintrel(4, sizeof sent, sent);
  q->Vintrel(11, sizeof other, other);
  q->Vintrel(7, sizeof qel, qel);
  q->Vintrel(10, static_cast<std::uint16_t>(vpl.size()), vpl.data());

  Bytes expected = {
      'R', 0x02, 0x00, 0xCD, 0xAB, 0x12, 0x00, 0x00, 0x2D, 0x00,        //
      'S', 0x03, 0x00, 0xCE, 0xAB, 0x12, 0x00, 0x00, 0x01, 0x02, 0x03,  //
      'R', 0x01, 0x00, 0xD0, 0xAB, 0x12, 0x00, 0x01, 0x10,              //
      'S', 0x2C, 0x01, 0xD1, 0xAB, 0x12, 0x00, 0x02,                    //
  };
  expected.resize(expected.size() + vpl.size(), 0x5A);
  expected.push_back(0xFF);
  EXPECT_EQ(Dump(*q), expected);
}

TEST(DumpWriter, MarkerAndKindFollowTheType) {
  struct Case {
    std::int16_t type;
    char marker;
    std::uint8_t kind;
  } cases[] = {{1, 'R', 0}, {2, 'S', 0}, {3, 'R', 0}, {4, 'S', 0}, {5, 'R', 0},
               {6, 'S', 0}, {7, 'R', 1}, {8, 'S', 1}, {9, 'R', 2}, {10, 'S', 2}};
  for (auto c : cases) {
    QueueUnderTest q;
    q.ticks.next = 0x00345678;
    const std::uint8_t byte = 0x42;
    q->Vintrel(c.type, 1, &byte);
    Bytes expected = {static_cast<std::uint8_t>(c.marker), 0x01, 0x00, 0x78, 0x56, 0x34, 0x00, c.kind, 0x42, 0xFF};
    EXPECT_EQ(Dump(*q), expected) << "type " << c.type;
  }
}

// Which records a dump holds: types outside 1-10 are passed over, a node
// without data (length 0) ends the walk, whatever its type.
TEST(DumpWriter, WalkPassesOverOtherTypesAndStopsAtARecordWithoutData) {
  struct Case {
    const char* what;
    std::vector<Rec> queued;
    std::vector<std::uint16_t> written;
  } cases[] = {
      {"empty queue", {}, {}},
      {"first record empty", {{1, 0}, {1, 4}}, {}},
      {"empty record in the middle", {{1, 4}, {2, 4}, {3, 0}, {4, 4}}, {0, 1}},
      {"types outside 1-10", {{0, 4}, {1, 4}, {11, 4}, {-1, 4}, {32767, 4}, {2, 4}}, {1, 5}},
      {"type 0 without data", {{0, 0}, {1, 4}}, {}},
      {"type 11 without data", {{1, 4}, {11, 0}, {1, 4}}, {0}},
  };
  for (const auto& c : cases) {
    QueueUnderTest q;
    std::uint16_t seq = 0;
    for (Rec r : c.queued) Capture(*q, r.type, r.length, seq++);
    EXPECT_EQ(WrittenSequence(Dump(*q)), c.written) << c.what;
  }
}

TEST(DumpWriter, ADataBlockWithoutItsTagEndsTheWalk) {
  QueueUnderTest q;
  for (std::uint16_t s = 0; s < 4; ++s) Capture(*q, 1, 4, s);
  q->pTraceHead->next->next->data[2] = 'X';
  EXPECT_EQ(WrittenSequence(Dump(*q)), (std::vector<std::uint16_t>{0, 1}));
}

// A dump only reads the queue, even with the pool full (no room for the
// stream buffer, and no record dropped to make some).
TEST(DumpWriter, DumpsLeaveTheQueueAsItWasAndRepeatIdentically) {
  for (bool fillPool : {false, true}) {
    QueueUnderTest q;
    std::uint16_t seq = 0;
    do {
      Capture(*q, static_cast<std::int16_t>(1 + seq % 10), 60, seq);
      ++seq;
    } while (fillPool ? q->nTraceCount == seq : seq < 50);
    const TraceNode* head = q->pTraceHead;
    const std::uint16_t count = q->nTraceCount;
    const auto poolBefore = q->Pool().Inspect();

    Bytes first = Dump(*q);
    Bytes second = Dump(*q);
    EXPECT_EQ(first, second);
    EXPECT_EQ(WrittenSequence(first), Sequence(*q)) << "pool full: " << fillPool;
    EXPECT_EQ(q->pTraceHead, head);
    EXPECT_EQ(q->nTraceCount, count);
    auto poolAfter = q->Pool().Inspect();
    EXPECT_EQ(poolAfter.usedBlocks, poolBefore.usedBlocks);
    EXPECT_EQ(poolAfter.freeBytes, poolBefore.freeBytes);
  }
}

// A write that fails anywhere, in a record, its data or the trailer, fails
// the dump, with and without the stream buffer.
TEST(DumpWriter, AFailedWriteAnywhereFailsTheDump) {
  for (bool fillPool : {false, true}) {
    QueueUnderTest q;
    std::uint16_t seq = 0;
    do Capture(*q, 2, 200, seq++);
    while (fillPool ? q->nTraceCount == seq : seq < 6);
    const std::size_t total = Dump(*q).size();
    for (std::size_t room : {std::size_t{0}, std::size_t{5}, std::size_t{12}, std::size_t{600}, total - 1}) {
      FailingOutput out(room);
      EXPECT_FALSE(capture::WriteDump(*q, out)) << "room " << room << ", pool full: " << fillPool;
    }
    FailingOutput enough(total);
    EXPECT_TRUE(capture::WriteDump(*q, enough));
    EXPECT_TRUE(QueueIsSound(*q));
  }
}
