/*
 * Builds a dump in memory in the capture format, with no emulator or file behind it. MakeBenchDump
 * draws the shape and contents of a record from a seeded generator, and Append puts its encoded
 * header and data on the end. This repeats until the size asked for is reached, and the trailer
 * then closes the dump.
 */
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

}  // namespace pellucor::bench
