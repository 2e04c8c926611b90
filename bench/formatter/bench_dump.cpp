#include "bench_dump.h"

#include <random>

#include "dump_format.h"

namespace pellucor::bench {
namespace {

void Append(std::vector<std::uint8_t>& out, char marker, std::uint8_t kind, std::uint32_t ticks,
            const std::vector<std::uint8_t>& data) {
  dump::RecordHeader h;
  h.marker = static_cast<std::uint8_t>(marker);
  h.kind = kind;
  h.length = static_cast<std::uint16_t>(data.size());
  h.tickLow = static_cast<std::uint16_t>(ticks);
  h.tickHigh = static_cast<std::uint16_t>(ticks >> 16);
  std::uint8_t header[dump::kRecordHeaderSize];
  dump::EncodeHeader(h, header);
  out.insert(out.end(), header, header + sizeof header);
  out.insert(out.end(), data.begin(), data.end());
}

}  // namespace

std::vector<std::uint8_t> MakeBenchDump(std::size_t bytes, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> out;
  // The last record may run past the target, by at most 2016 bytes plus the trailer, so this
  // reserve spares any reallocation.
  out.reserve(bytes + 70000);
  std::uint32_t ticks = 0x00100000;
  std::vector<std::uint8_t> d;
  while (out.size() < bytes) {
    ticks += rng() % 20;
    const unsigned pick = rng() % 10;
    const char marker = (rng() & 1) ? 'R' : 'S';
    if (pick < 6) {
      // PIU: FID2 with RH; FM data (character dump) or a request (hex dump).
      const std::size_t ru = 64 + rng() % 1900;
      d.assign(46 + ru, 0);
      for (std::size_t i = 46; i < d.size(); ++i) d[i] = static_cast<std::uint8_t>(rng());
      d[32] = (pick < 4) ? 0x2C : 0x20;
      d[38] = (pick % 2) ? 0x03 : 0x6B;
      d[39] = 0x80;
      d[46] = 0x31;
      // Counts the 3 bytes of RH as well as the RU: an RU of 64 bytes gives 67.
      dump::PutU16(&d[22], static_cast<std::uint16_t>(ru + 3));
      Append(out, marker, 0, ticks, d);
    } else if (pick < 8) {
      d.assign(48 + rng() % 32, 0);
      for (auto& b : d) b = static_cast<std::uint8_t>(rng());
      // Set after the random fill, which would otherwise overwrite it; the value lies between 20
      // and 37.
      d[8] = static_cast<std::uint8_t>(20 + rng() % 18);
      Append(out, marker, 1, ticks, d);
    } else {
      d.assign(32 + rng() % 600, 0);
      for (auto& b : d) b = static_cast<std::uint8_t>(rng());
      d[16] = static_cast<std::uint8_t>(rng() % 0x70);
      Append(out, marker, 2, ticks, d);
    }
  }
  out.push_back(dump::kTrailer);
  return out;
}

std::vector<std::uint8_t> MakeMixedDump(std::size_t bytes, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> out;
  out.reserve(bytes + 70000);
  std::uint32_t ticks = 0x0000FFF0;
  std::vector<std::uint8_t> d;
  // One record in so many of each reach of lengths, the whole range covered.
  auto length = [&]() -> std::size_t {
    const unsigned pick = rng() % 1000;
    if (pick < 20) return 0;
    if (pick < 700) return 1 + rng() % 63;          // headers and a little
    if (pick < 950) return 64 + rng() % 448;        // a few lines
    if (pick < 998) return 512 + rng() % 3584;      // a screen or so
    return pick == 999 ? 0xFFFF : 4096 + rng() % (0xFFFF - 4096);
  };
  while (out.size() < bytes) {
    ticks += rng() % 8 == 0 ? 0x1800B0 + rng() % 50 : rng() % 40;
    const unsigned pick = rng() % 20;
    const std::uint8_t kind = pick < 8 ? 0 : pick < 13 ? 1 : pick < 18 ? 2 : static_cast<std::uint8_t>(3 + rng() % 250);
    d.resize(length());
    for (auto& b : d) b = static_cast<std::uint8_t>(rng());
    if (kind == 0 && d.size() > 38) {
      // A FID2 TH, with or without its RH, most of the time; an RH of every
      // category, formatted or not.
      if (rng() % 4 != 0) d[32] = static_cast<std::uint8_t>(0x20 | (rng() % 2 ? 0x0C : 0x04) | (rng() & 0x01));
      d[38] = static_cast<std::uint8_t>((rng() % 4) << 5 | (rng() & 0x0B));
      if (d.size() > 23) {  // an RU count that matches the record now and then
        const std::size_t ru = d.size() > 46 ? d.size() - 46 : 0;
        if (rng() % 2) dump::PutU16(&d[22], static_cast<std::uint16_t>(ru + 3));
      }
    }
    Append(out, (rng() & 1) ? 'R' : 'S', kind, ticks, d);
  }
  out.push_back(dump::kTrailer);
  return out;
}

}  // namespace pellucor::bench
