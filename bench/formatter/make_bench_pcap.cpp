// make_bench_pcap IN.RAW PIUS.RAW PIUS.pcap: keeps the path information units
// of a dump, as a dump of their own for the formatter and as a capture file
// for a network analyser (PPP frames of protocol 0x004D, SNA), so both tools
// can be timed on the same PIUs.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "dump_format.h"

namespace {

constexpr std::size_t kTh = 32, kRh = 38, kRuOffset = 19, kRuBase = 46;

template <typename T>
void Put(std::vector<std::uint8_t>& out, T value) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof value);
}

bool Save(const char* name, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(name, "wb");
  if (f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fclose(f) == 0) return true;
  std::perror(name);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_bench_pcap IN.RAW PIUS.RAW PIUS.pcap\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> dump{std::istreambuf_iterator<char>(in), {}};

  std::vector<std::uint8_t> raw, pcap;
  // Classic capture file header: magic, version 2.4, zone, accuracy, snap length, link type 9 (PPP).
  Put<std::uint32_t>(pcap, 0xA1B2C3D4);
  Put<std::uint16_t>(pcap, 2);
  Put<std::uint16_t>(pcap, 4);
  Put<std::int32_t>(pcap, 0);
  Put<std::uint32_t>(pcap, 0);
  Put<std::uint32_t>(pcap, 65535);
  Put<std::uint32_t>(pcap, 9);

  std::size_t at = 0, pius = 0;
  while (at + dump::kRecordHeaderSize <= dump.size() && dump::IsMarker(dump[at])) {
    const auto h = dump::DecodeHeaderAfterMarker(dump[at], &dump[at + 1]);
    const std::size_t end = at + dump::kRecordHeaderSize + h.length;
    if (end > dump.size()) break;
    const std::uint8_t* d = &dump[at + dump::kRecordHeaderSize];
    const std::size_t ruAt = kRuBase + (h.length > kRuOffset ? d[kRuOffset] : 0);
    if (h.kind == 0 && h.length >= ruAt) {
      raw.insert(raw.end(), dump.begin() + static_cast<std::ptrdiff_t>(at), dump.begin() + static_cast<std::ptrdiff_t>(end));
      // PPP address, control and protocol; the TH with its sequence number high byte first; RH; RU.
      std::vector<std::uint8_t> frame = {0xFF, 0x03, 0x00, 0x4D};
      frame.insert(frame.end(), d + kTh, d + kTh + 4);
      frame.push_back(d[kTh + 5]);
      frame.push_back(d[kTh + 4]);
      frame.insert(frame.end(), d + kRh, d + kRh + 3);
      frame.insert(frame.end(), d + ruAt, d + h.length);
      const std::uint64_t micros = (std::uint64_t{h.tickHigh} << 16 | h.tickLow) * 54925;
      Put<std::uint32_t>(pcap, static_cast<std::uint32_t>(micros / 1000000));
      Put<std::uint32_t>(pcap, static_cast<std::uint32_t>(micros % 1000000));
      Put<std::uint32_t>(pcap, static_cast<std::uint32_t>(frame.size()));
      Put<std::uint32_t>(pcap, static_cast<std::uint32_t>(frame.size()));
      pcap.insert(pcap.end(), frame.begin(), frame.end());
      ++pius;
    }
    at = end;
  }
  raw.push_back(dump::kTrailer);
  if (!Save(argv[2], raw) || !Save(argv[3], pcap)) return 1;
  std::printf("%zu\n", pius);
  return 0;
}
