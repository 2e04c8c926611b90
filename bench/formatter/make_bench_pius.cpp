// make_bench_pius IN.RAW PIUS.RAW: keeps the path information units of a
// dump as a dump of their own, so that the formatter and a network analyser
// (on the capture file pellucor --pcap makes of it) can be timed on the same
// PIUs. Prints how many it kept.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "dump_format.h"

namespace {

bool Save(const char* name, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(name, "wb");
  if (f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fclose(f) == 0) return true;
  std::perror(name);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_bench_pius IN.RAW PIUS.RAW\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> dump{std::istreambuf_iterator<char>(in), {}};

  std::vector<std::uint8_t> raw;
  std::size_t at = 0, pius = 0;
  while (at + dump::kRecordHeaderSize <= dump.size() && dump::IsMarker(dump[at])) {
    const auto h = dump::DecodeHeaderAfterMarker(dump[at], &dump[at + 1]);
    const std::size_t end = at + dump::kRecordHeaderSize + h.length;
    if (end > dump.size()) break;
    if (h.kind == dump::kKindPiu) {
      raw.insert(raw.end(), dump.begin() + static_cast<std::ptrdiff_t>(at), dump.begin() + static_cast<std::ptrdiff_t>(end));
      ++pius;
    }
    at = end;
  }
  raw.push_back(dump::kTrailer);
  if (!Save(argv[2], raw)) return 1;
  std::printf("%zu\n", pius);
  return 0;
}
