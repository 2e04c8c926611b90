// Formatting on several threads: the same text and the same progress as
// rendering the records one after another through one context, whatever
// the number of workers, the size of the batches and the kind of input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <tuple>

#include "format_pipeline.h"
#include "formatter_test_support.h"
#include "record_batch.h"
#include "render_record.h"

namespace pellucor::test {
namespace {

using Progress = std::vector<std::tuple<char, int, unsigned>>;

struct Seen : FormatProgress {
  Progress records;
  void OnRecord(char marker, std::uint8_t kind, std::uint16_t length) override {
    records.emplace_back(marker, kind, length);
  }
};

struct Formatted {
  ReadStatus end;
  std::string text;
  Progress progress;
};

// The records of a dump through RenderRecord in turn, as the formatter did
// before it had threads: the text every way of formatting must give.
Formatted Serially(const std::vector<std::uint8_t>& dump) {
  MemoryInput in(dump.data(), dump.size());
  RecordReader reader(in);
  StringOutput out;
  RenderContext r(out);
  Formatted f;
  for (;;) {
    dump::RecordHeader h;
    f.end = reader.NextHeader(h);
    if (f.end != ReadStatus::kRecord) break;
    f.progress.emplace_back(static_cast<char>(h.marker), h.kind, h.length);
    TraceRecord rec;
    f.end = reader.ReadData(h, rec);
    if (f.end != ReadStatus::kRecord) break;
    RenderRecord(r, rec);
  }
  out.Flush();
  f.text = out.Text();
  return f;
}

enum class Input { kMemory, kFile, kPieces };

// Memory whose every read gives at most a few hundred bytes, as a pipe may.
class PiecesInput : public MemoryInput {
 public:
  using MemoryInput::MemoryInput;

 protected:
  std::size_t Fetch(std::uint8_t* to, std::size_t size) override {
    return MemoryInput::Fetch(to, std::min<std::size_t>(size, 1 + rng_() % 700));
  }

 private:
  std::mt19937 rng_{11};
};

Formatted Threaded(const std::vector<std::uint8_t>& dump, unsigned workers, std::size_t block, Input input) {
  StringOutput out(block);
  Seen seen;
  Formatted f;
  if (input == Input::kFile) {
    std::FILE* file = std::tmpfile();
    std::fwrite(dump.data(), 1, dump.size(), file);
    std::rewind(file);
    FileInput in(file);
    f.end = FormatRecords(in, out, &seen, workers);
    std::fclose(file);
  } else if (input == Input::kPieces) {
    PiecesInput in(dump.data(), dump.size());
    f.end = FormatRecords(in, out, &seen, workers);
  } else {
    MemoryInput in(dump.data(), dump.size());
    f.end = FormatRecords(in, out, &seen, workers);
  }
  out.Flush();
  f.text = out.Text();
  f.progress = seen.records;
  return f;
}

constexpr Input kInputs[] = {Input::kMemory, Input::kFile, Input::kPieces};

// Every kind, lengths from none to the largest, ticks that wrap and jump,
// and a record of an unknown kind first, which must not set the time base.
std::vector<std::uint8_t> MixedDump(unsigned seed, int records, bool trailer = true) {
  std::mt19937 rng(seed);
  DumpBuilder b;
  b.Record('R', 9, {1, 2, 3}, 5);
  std::uint32_t ticks = 0x0000FFF0;
  for (int i = 0; i < records; ++i) {
    ticks += rng() % 3 == 0 ? 0x1800B0 + rng() % 50 : rng() % 40;
    static constexpr std::size_t kLengths[] = {0, 1, 9, 17, 45, 46, 47, 120, 700, 2000, 65535};
    std::vector<std::uint8_t> data(kLengths[rng() % std::size(kLengths)]);
    for (auto& byte : data) byte = static_cast<std::uint8_t>(rng());
    if (data.size() > 38) {
      data[32] = rng() % 2 ? 0x2C : 0x20;
      data[38] = rng() % 2 ? 0x03 : 0x6B;
    }
    const std::uint8_t kind = rng() % 10 == 0 ? 5 : rng() % 3;
    b.Record(rng() % 2 ? 'R' : 'S', kind, data, ticks);
  }
  return b.Done(trailer);
}

TEST(FormatRecords, GivesTheSerialTextAndProgressForAnyWorkersBatchesAndInput) {
  const auto dump = MixedDump(3, 400);
  const Formatted serial = Serially(dump);
  ASSERT_EQ(serial.end, ReadStatus::kEnd);
  for (unsigned workers : {1u, 2u, 5u})
    for (std::size_t block : {std::size_t{640}, std::size_t{20000}, std::size_t{1} << 18})
      for (Input input : kInputs) {
        const Formatted got = Threaded(dump, workers, block, input);
        const int i = static_cast<int>(input);
        EXPECT_EQ(got.end, ReadStatus::kEnd);
        EXPECT_TRUE(got.text == serial.text) << workers << " " << block << " " << i;
        EXPECT_EQ(got.progress, serial.progress) << workers << " " << block << " " << i;
      }
}

TEST(FormatRecords, ADumpCutAnywhereEndsAsTheSerialReadingDoes) {
  const auto whole = MixedDump(8, 30, false);
  std::mt19937 rng(1);
  for (int i = 0; i < 40; ++i) {
    const std::size_t cut = rng() % whole.size();
    const std::vector<std::uint8_t> dump(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    const Formatted serial = Serially(dump);
    for (Input input : kInputs) {
      const Formatted got = Threaded(dump, 3, 4096, input);
      EXPECT_EQ(got.end, serial.end) << cut;
      EXPECT_TRUE(got.text == serial.text) << cut << " " << static_cast<int>(input);
      EXPECT_EQ(got.progress, serial.progress) << cut << " " << static_cast<int>(input);
    }
  }
}

// The batches are sized by this bound, and the threads' text blocks hold a
// batch: no record may write more.
TEST(FormatRecords, NoRecordWritesMoreThanItsTextBound) {
  std::mt19937 rng(5);
  for (std::uint8_t kind : {0, 1, 2, 7})
    for (std::size_t length = 0; length < 3000; length += 1 + length / 7) {
      std::vector<std::uint8_t> data(length);
      for (auto& byte : data) byte = static_cast<std::uint8_t>(rng());
      for (std::uint8_t th0 : {0x2C, 0x28, 0x24, 0x20, 0x00}) {
        if (length > 38) {
          data[32] = th0;
          data[38] = static_cast<std::uint8_t>(rng());
        }
        OwnedRecord r('S', kind, data);
        StringOutput out;
        RenderContext ctx(out);
        RenderRecord(ctx, r.rec);
        out.Flush();
        EXPECT_LE(out.Text().size(), MaxRecordText(length)) << int(kind) << " " << length;
      }
    }
}

TEST(BatchOutput, TextThatOutgrowsTheBlockIsDeliveredWholeAndInOrder) {
  BatchOutput batch(640);
  RenderContext r(batch);
  std::string expected;
  for (int i = 0; i < 50; ++i) {
    r.Start("line " + std::to_string(i));
    r.WriteLine();
    std::string line = "line " + std::to_string(i);
    line.resize(kLineText, ' ');
    expected += line + "\r\n";
  }
  StringOutput out;
  ASSERT_TRUE(batch.DeliverTo(out));
  out.Flush();
  EXPECT_EQ(out.Text(), expected);
  // Emptied: a second delivery adds nothing.
  ASSERT_TRUE(batch.DeliverTo(out));
  out.Flush();
  EXPECT_EQ(out.Text(), expected);
}

}  // namespace
}  // namespace pellucor::test
