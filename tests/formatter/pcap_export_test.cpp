// Dumps as capture files: the bytes of a PIU frame for every shape of record,
// the file and frame headers byte for byte, record times, and the export loop.
#include <gtest/gtest.h>

#include <cstring>

#include <cstdlib>
#include <ctime>
#include <string>

#include "formatter_test_support.h"
#include "pcap_export.h"
#include "piu_builder.h"

namespace pellucor::test {
namespace {

// The digits are upper case, so expected strings must be too. With size 0 the pointer is not read
// and may be null.
std::string Hex(const std::uint8_t* bytes, std::size_t size) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s;
  for (std::size_t i = 0; i < size; ++i) {
    s += kDigits[bytes[i] >> 4];
    s += kDigits[bytes[i] & 0x0F];
  }
  return s;
}
std::string Hex(const std::string& bytes) {
  return Hex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Bit 0x08 of TH byte 0 marks a segment that carries an RH, so 0x2C and 0x28 add 3 to the count
// while 0x20 and 0x24 do not. extraCount covers the 4 sense bytes, or makes the count claim more
// than the record holds.
Piu Make(std::uint8_t th0, std::uint8_t rh0, std::vector<std::uint8_t> ru, int extraCount) {
  Piu p;
  p.th0 = th0;
  p.rh0 = rh0;
  p.ru = std::move(ru);
  const bool hasRh = th0 & 0x08;
  // Has to use p.ru, since ru has been moved from.
  p.piuCount = static_cast<std::uint16_t>(p.ru.size() + (hasRh ? 3 : 0) + extraCount);
  return p;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(PiuFrame, HoldsWhatTheFormatterShowsAndNoMoreThanTheRecord) {
  // Default fields: TH 2C 00 02 01 with sequence number 0x0005, RH 6B 80 00,
  // sense halves 0x0810 0x0001.
  Piu withOffset = Make(0x2C, 0x6B, {0x31, 0x01}, 0);
  withOffset.ruOffset = 4;  // four filler bytes before the RU
  Piu nonFid2 = Make(0x1C, 0x6B, {1, 2, 3, 4, 5, 6}, 0);
  // With a TH that is not FID2 the data count decides, so four of the six RU bytes are shown.
  nonFid2.dataCount = 4;
  // RH byte 0 has the sense bit 0x04 set, but this TH says there is no RH, so no sense data may be
  // taken either.
  Piu sdiNoRh = Make(0x20, 0xEF, {1, 2, 3}, 0);
  const std::vector<std::uint8_t> bind = Make(0x2C, 0x6B, {0x31, 0x01, 0x03}, 0).Bytes();
  const std::vector<std::uint8_t> sense = Make(0x2C, 0xEF, {0x31}, 4).Bytes();
  // head and ru are what the record really holds, while wireSize follows its counts and may be
  // larger. The subtraction wraps at 16 bits: a count of 1 less the 3 RH bytes gives 65534, as
  // does 5 less 7 for RH and sense. Without TH byte 0 the wire size is the 6 bytes of a bare TH. A
  // cut at 37 leaves one byte of the sequence number, which lies low byte first in the record but
  // goes out high byte first, so neither byte is put in the frame.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    std::string head;  // TH, RH, sense in wire order
    std::string ru;
    std::size_t wireSize;
  } cases[] = {
      {"only segment", bind, "2C0002010005" "6B8000", "310103", 6 + 3 + 3},
      {"first segment", Make(0x28, 0x03, {0xC1, 0xC2}, 0).Bytes(), "280002010005" "038000", "C1C2", 6 + 3 + 2},
      {"middle segment", Make(0x20, 0x6B, {0xC1, 0xC2}, 0).Bytes(), "200002010005", "C1C2", 6 + 2},
      {"last segment", Make(0x24, 0x6B, {0xC1}, 0).Bytes(), "240002010005", "C1", 6 + 1},
      {"sense data", sense, "2C0002010005" "EF8000" "08100001", "31", 6 + 3 + 4 + 1},
      {"SDI without an RH", sdiNoRh.Bytes(), "200002010005", "010203", 6 + 3},
      {"RU behind the RU offset", withOffset.Bytes(), "2C0002010005" "6B8000", "3101", 6 + 3 + 2},
      {"count past the data", Make(0x2C, 0x6B, {0x31}, 100).Bytes(), "2C0002010005" "6B8000", "31", 6 + 3 + 101},
      {"count below the RH wraps", [] { Piu p = Make(0x2C, 0x6B, {0x31}, 0); p.piuCount = 1; return p.Bytes(); }(),
       "2C0002010005" "6B8000", "31", 6 + 3 + 65534},
      {"count below the sense wraps", [] { Piu p = Make(0x2C, 0xEF, {}, 0); p.piuCount = 5; return p.Bytes(); }(),
       "2C0002010005" "EF8000" "08100001", "", 6 + 3 + 4 + 65534},
      {"TH not FID2: the data count", nonFid2.Bytes(), "1C0002010005", "01020304", 6 + 4},
      {"no data", {}, "", "", 6},
      {"cut before the TH", Cut(bind, 32), "", "", 6},
      {"cut inside the sequence number", Cut(bind, 37), "2C000201", "", 6 + 3 + 3},
      {"cut inside the RH", Cut(bind, 40), "2C0002010005" "6B80", "", 6 + 3 + 3},
      {"cut inside the sense data", Cut(sense, 44), "2C0002010005" "EF8000" "0810", "", 6 + 3 + 4 + 1},
      {"cut before the RU", Cut(bind, 45), "2C0002010005" "6B8000", "", 6 + 3 + 3},
      {"cut inside the RU", Cut(bind, 47), "2C0002010005" "6B8000", "31", 6 + 3 + 3},
  };
  for (const Case& c : cases) {
    OwnedRecord r('S', 0, c.data);
    const PiuFrame f = MakePiuFrame(r.rec);
    EXPECT_EQ(Hex(f.head, f.headSize), c.head) << c.name;
    EXPECT_EQ(Hex(f.ru, f.ruSize), c.ru) << c.name;
    EXPECT_EQ(f.wireSize, c.wireSize) << c.name;
    // An empty RU may have any pointer. Otherwise the RU must point into the record's own data, so
    // a frame is usable only while the record lives.
    if (f.ruSize) {
      EXPECT_GE(f.ru, r.rec.data) << c.name;
      EXPECT_LE(f.ru + f.ruSize, r.rec.data + r.rec.length) << c.name;
    }
  }
}

TEST(PcapWriter, FileAndFrameHeadersByteForByte) {
  PcapMemoryWriter out(64);  // a small buffer, so the frame crosses it
  out.WriteFileHeader(kLinkTypePpp, kPcapSnapLength);
  const std::uint8_t a[] = {0x01, 0x02}, b[] = {0x03};
  // The three parts are joined into 3 held bytes, the empty one adding nothing, while the wire
  // size stays 10. The time splits into 1,700,000,000 seconds (0x6553F100) and 123,456
  // microseconds (0x0001E240).
  out.WriteFrame(1'700'000'000'123'456, {{a, 2}, {b, 1}, {nullptr, 0}}, 10);
  out.WriteFrame(5, {{a, 2}}, 1);  // wire size below the bytes held: the bytes held
  ASSERT_TRUE(out.Flush());
  // Numbers are stored low byte first, so the snap length 0x00010010 reads 10000100.
  EXPECT_EQ(Hex(out.Bytes()),
            "D4C3B2A1" "0200" "0400" "00000000" "00000000" "10000100" "09000000"  // file header
            "00F15365" "40E20100" "03000000" "0A000000" "010203"                  // first frame
            "00000000" "05000000" "02000000" "02000000" "0102");
}

// Sets TZ for one test and restores it.
class TimeZone {
 public:
  // TZ belongs to the whole process. The old value is copied before setenv, which may invalidate
  // the pointer from getenv, and hadOld_ tells an unset variable from an empty one. tzset makes
  // the C library take up the change.
  explicit TimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    if (old) old_ = old;
    hadOld_ = old != nullptr;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (hadOld_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

// Ticks for a local time of day.
std::uint32_t TicksAt(int h, int m, int s) {
  // The first tick count at or after the time, so that its microseconds are the time's or just after it.
  const std::uint64_t micros = ((h * 60 + m) * 60 + s) * std::uint64_t{1'000'000};
  // The division rounds down, so the estimate is never past the time and the loop only has to
  // count up. One minute gives 1092 ticks, or 59.979 s, and the loop moves on to 1093, or 60.034
  // s, which falls in the wanted second.
  std::uint32_t ticks = static_cast<std::uint32_t>(micros * 19'663 / 1'080'000'000);
  while (TicksToMicroseconds(ticks) < micros) ++ticks;
  return ticks;
}

constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t k20240309 = 1'709'942'400 * kSecond;  // 2024-03-09 00:00 UTC

TEST(RecordClock, TicksCountFromMidnightAndEachRestartIsTheNextDay) {
  EXPECT_EQ(TicksToMicroseconds(0), 0u);
  EXPECT_EQ(TicksToMicroseconds(1), 54'925u);  // 54.925 ms a tick
  // 0x1800B0 is 1,573,040 ticks, 80 times 19,663, so a day comes out without a remainder.
  EXPECT_EQ(TicksToMicroseconds(0x1800B0), 86'400u * kSecond);

  TimeZone utc("UTC0");
  RecordClock clock = RecordClock::StartingOn({2024, 3, 9});
  EXPECT_EQ(clock.Time(0), k20240309);
  // 18 ticks are 988,658.9 microseconds; the fraction is dropped.
  EXPECT_EQ(clock.Time(18), k20240309 + 988'658);
  EXPECT_EQ(clock.Time(TicksAt(23, 59, 0)) / kSecond, (k20240309 / kSecond) + 86'340);
  // The clock remembers the tick before: a smaller one means midnight has passed and adds a day,
  // so the order of these calls matters. An equal tick, as in the next check, must not add
  // another.
  EXPECT_EQ(clock.Time(TicksAt(0, 1, 0)) / kSecond, (k20240309 / kSecond) + 86'400 + 60);  // past midnight
  EXPECT_EQ(clock.Time(TicksAt(0, 1, 0)) / kSecond, (k20240309 / kSecond) + 86'400 + 60);  // same tick, same day
}

// Only a drop from late in a day to early in one is midnight: a clock set
// back a little, or the hour given back when daylight saving time ends,
// leaves the day as it is.
TEST(RecordClock, OnlyADropThatMidnightExplainsIsANewDay) {
  TimeZone utc("UTC0");
  const std::int64_t day = k20240309 / kSecond;
  struct Case {
    const char* name;
    std::uint32_t before, after;
    std::int64_t afterSeconds;  // since 2024-03-09 00:00 UTC
  } const cases[] = {
      {"midnight", TicksAt(23, 59, 0), TicksAt(0, 1, 0), 86'400 + 60},
      {"midnight hours after the last record", TicksAt(19, 0, 0), TicksAt(4, 0, 0), 86'400 + 4 * 3600},
      {"one tick back", TicksAt(10, 0, 0), TicksAt(10, 0, 0) - 1, 10 * 3600 - 1},
      {"an hour back", TicksAt(1, 59, 0), TicksAt(1, 0, 0), 3600},
      {"from noon to early morning", TicksAt(12, 0, 0), TicksAt(1, 0, 0), 3600},
      {"from late evening to noon", TicksAt(23, 0, 0), TicksAt(12, 0, 0), 12 * 3600},
  };
  for (const Case& c : cases) {
    RecordClock clock = RecordClock::StartingOn({2024, 3, 9});
    clock.Time(c.before);
    EXPECT_EQ(clock.Time(c.after) / kSecond, day + c.afterSeconds) << c.name;
  }
  // The end of daylight saving time: 01:59 EDT, then 01:00 EST of the same day.
  TimeZone eastern("EST5EDT,M3.2.0,M11.1.0");
  RecordClock clock = RecordClock::StartingOn({2024, 11, 3});
  const std::int64_t first = clock.Time(TicksAt(1, 59, 0)) / kSecond;
  EXPECT_LT(clock.Time(TicksAt(1, 0, 0)) / kSecond - first, 86'400 - 3600);
}

// Frame times the classic header cannot hold (unsigned 32-bit seconds since
// 1970) take the nearest it can, and are counted for a warning.
TEST(PcapWriter, TimesOutsideTheFilesRangeTakeTheNearestAndAreCounted) {
  PcapMemoryWriter out;
  out.WriteFileHeader(kLinkTypePpp, 100);
  const std::uint8_t byte = 0x2D;
  for (std::int64_t time : {std::int64_t{-1}, std::int64_t{0}, kPcapLatestMicros, kPcapLatestMicros + 1,
                            std::int64_t{7'258'118'400} * kSecond /* 2200 */})
    out.WriteFrame(time, {{&byte, 1}}, 1);
  ASSERT_TRUE(out.Flush());
  EXPECT_EQ(out.ClampedFrames(), 3u);
  const std::string& file = out.Bytes();
  auto seconds = [&](int frame) {
    std::uint32_t value;
    std::memcpy(&value, file.data() + 24 + frame * 17, 4);
    return value;
  };
  EXPECT_EQ(seconds(0), 0u);
  EXPECT_EQ(seconds(1), 0u);
  EXPECT_EQ(seconds(2), 0xFFFFFFFFu);
  EXPECT_EQ(seconds(3), 0xFFFFFFFFu);
  EXPECT_EQ(seconds(4), 0xFFFFFFFFu);
}

TEST(RecordClock, TheFileDateIsTheDayOfTheLastRecords) {
  TimeZone utc("UTC0");
  const std::time_t written = static_cast<std::time_t>(k20240309 / kSecond + 10 * 60);  // 2024-03-09 00:10
  // Captured before midnight and written after it: the first record is a day earlier.
  RecordClock overMidnight = RecordClock::WrittenAt(written);
  // 23:50 is later in the day than the file's 00:10, so it belongs to the day before. The smaller
  // tick of 00:05 then brings the clock to the file's own date.
  EXPECT_EQ(overMidnight.Time(TicksAt(23, 50, 0)) / kSecond, k20240309 / kSecond - 10 * 60);
  EXPECT_EQ(overMidnight.Time(TicksAt(0, 5, 0)) / kSecond, k20240309 / kSecond + 5 * 60);
  // Needs a fresh clock, since the other has already moved on a day. 00:01 is not later than
  // 00:10, so no day is taken off.
  RecordClock sameDay = RecordClock::WrittenAt(written);
  EXPECT_EQ(sameDay.Time(TicksAt(0, 1, 0)) / kSecond, k20240309 / kSecond + 60);
}

TEST(RecordClock, LocalTimesFollowDaylightSaving) {
  // US Eastern: on 2024-03-10 the clocks skip from 02:00 EST to 03:00 EDT.
  TimeZone eastern("EST5EDT,M3.2.0,M11.1.0");
  // 01:30 is 06:30 UTC at five hours' offset and 03:30 is 07:30 UTC at four. Adding the time of
  // day to local midnight would put the second one an hour late.
  RecordClock clock = RecordClock::StartingOn({2024, 3, 10});
  const std::int64_t utcMidnight = k20240309 / kSecond + 86'400;
  EXPECT_EQ(clock.Time(TicksAt(1, 30, 0)) / kSecond, utcMidnight + (1 * 60 + 30 + 5 * 60) * 60);
  EXPECT_EQ(clock.Time(TicksAt(3, 30, 0)) / kSecond, utcMidnight + (3 * 60 + 30 + 4 * 60) * 60);
}

TEST(RecordClock, DatesAreParsedStrictly) {
  // The form is fixed at four, two and two digits, so a sign or a missing zero fails even where a
  // number parser would accept it. February 29 needs a leap year. Unsigned 32-bit seconds, as in a
  // frame header, run out in February 2106, so 2105 is the last year that fits whole.
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"2024-03-09", true},  {"2024-02-29", true},  {"2105-12-31", true},  {"1970-01-01", true},
      {"2023-02-29", false}, {"2024-13-01", false}, {"2024-3-09", false},  {"24-03-09", false},
      {"2024-03-0x", false}, {"+024-03-09", false}, {"1969-12-31", false}, {"2106-01-01", false},
      {"2024/03/09", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.ok) << c.text;
  const CivilDate d = *ParseIsoDate("2024-03-09");
  EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20240309);
}

// The frames of a capture file: held bytes and wire length.
struct Frame {
  std::string bytes;
  std::uint32_t wireSize;
};
// Steps from frame to frame by the held length, not the wire length, which may be larger. If a
// held length runs past the end of the file, the frame's bytes come out shorter and the loop ends.
std::vector<Frame> Frames(const std::string& file) {
  std::vector<Frame> frames;
  for (std::size_t at = kPcapFileHeaderSize; at + kPcapFrameHeaderSize <= file.size();) {
    auto u32 = [&](std::size_t i) {
      const auto* p = reinterpret_cast<const std::uint8_t*>(file.data() + at + i);
      return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    };
    const std::uint32_t held = u32(8);
    frames.push_back({file.substr(at + kPcapFrameHeaderSize, held), u32(12)});
    at += kPcapFrameHeaderSize + held;
  }
  return frames;
}

PcapExportResult Export(const std::vector<std::uint8_t>& dump, PcapMemoryWriter& out) {
  MemoryInput in(dump.data(), dump.size());
  // The clock turns local midnight into UTC, so the zone is set before the clock is made and stays
  // until the export returns.
  TimeZone utc("UTC0");
  return ExportPcap(in, out, RecordClock::StartingOn({2024, 3, 9}));
}

TEST(ExportPcap, OneFramePerPiuWithItsDirectionAndTheOtherKindsCounted) {
  const std::vector<std::uint8_t> piu = Make(0x2C, 0x6B, {0x31}, 0).Bytes();
  PcapMemoryWriter out;
  // Kind 0 gives frames, kind 1 counts as qel, kind 2 as vpl in either direction, and kind 7 as
  // other.
  PcapExportResult r = Export(DumpBuilder()
                                  .Record('R', 0, piu, 18)
                                  .Record('S', 1, Counting(30))
                                  .Record('S', 0, piu, 36)
                                  .Record('R', 2, Counting(20))
                                  .Record('S', 2, Counting(20))
                                  .Record('R', 7, Counting(3))
                                  .Done(),
                              out);
  EXPECT_EQ(r.read, ReadStatus::kEnd);
  EXPECT_TRUE(r.written);
  EXPECT_EQ(r.counts.frames, 2u);
  EXPECT_EQ(r.counts.qel, 1u);
  EXPECT_EQ(r.counts.vpl, 2u);
  EXPECT_EQ(r.counts.other, 1u);
  std::vector<Frame> frames = Frames(out.Bytes());
  ASSERT_EQ(frames.size(), 2u);
  // Four PPP bytes come before the TH; the second is 03 for an 'R' record and 13 for an 'S'
  // record. With 6 TH, 3 RH and 1 RU byte the frame is 14 long.
  EXPECT_EQ(Hex(frames[0].bytes), "FF03004D" "2C0002010005" "6B8000" "31");
  EXPECT_EQ(Hex(frames[1].bytes), "FF13004D" "2C0002010005" "6B8000" "31");
  EXPECT_EQ(frames[1].wireSize, 14u);
  // Times: tick 18 and tick 36 on 2024-03-09.
  EXPECT_EQ(Hex(out.Bytes().substr(kPcapFileHeaderSize, 8)), "80A6EB65" "F2150F00");
}

TEST(ExportPcap, ADumpCutInsideARecordExportsThatRecordAsFarAsItGoes) {
  const std::vector<std::uint8_t> piu = Make(0x2C, 0x6B, Counting(20), 0).Bytes();
  std::vector<std::uint8_t> dump = DumpBuilder().Record('R', 0, piu).Record('S', 0, piu).Done(false);
  // Leaves 10 of the second record's 20 RU bytes. The frame holds those, but its wire size still
  // follows the record's count. FormatTrace, by contrast, leaves a cut record out.
  dump.resize(dump.size() - 10);
  PcapMemoryWriter out;
  PcapExportResult r = Export(dump, out);
  EXPECT_EQ(r.read, ReadStatus::kTruncated);
  std::vector<Frame> frames = Frames(out.Bytes());
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].bytes.size(), 4 + 9 + 10u);
  EXPECT_EQ(frames[1].wireSize, 4 + 9 + 20u);

  // Cut inside a record header: the records before it.
  PcapMemoryWriter out2;
  // Two bytes are less than a record header, so there is no second record to export.
  EXPECT_EQ(Export(DumpBuilder().Record('R', 0, piu).Raw({'S', 0x10}).Done(false), out2).read,
            ReadStatus::kTruncated);
  EXPECT_EQ(Frames(out2.Bytes()).size(), 1u);
}

class FailingWriter : public PcapWriter {
 public:
  using PcapWriter::PcapWriter;

 protected:
  bool Store(const std::uint8_t*, std::size_t) override { return false; }
};

TEST(ExportPcap, AFailedWriteIsReported) {
  const std::vector<std::uint8_t> piu = Make(0x2C, 0x6B, Counting(200), 0).Bytes();
  DumpBuilder dump;
  for (int i = 0; i < 1000; ++i) dump.Record('R', 0, piu);
  const std::vector<std::uint8_t> bytes = dump.Done();
  MemoryInput in(bytes.data(), bytes.size());
  // A frame takes 229 bytes with its header, so the second one already overruns the 256-byte
  // buffer and the failure shows early in the 1000 records.
  FailingWriter out(256);
  PcapExportResult r = ExportPcap(in, out, RecordClock::StartingOn({2024, 3, 9}));
  EXPECT_FALSE(r.written);
  EXPECT_LT(r.counts.frames, 1000u);  // stops once the output has failed
}

}  // namespace
}  // namespace pellucor::test
