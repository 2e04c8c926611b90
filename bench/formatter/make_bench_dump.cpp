// make_bench_dump MEGABYTES OUT.RAW: writes the benchmark's mixed dump.
#include <cstdio>
#include <cstdlib>

#include "bench_dump.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_bench_dump MEGABYTES OUT.RAW\n");
    return 2;
  }
  // The shift turns megabytes into bytes: 8 gives 8388608. Text that is no number gives 0, and so
  // a dump of just the trailer.
  const auto dump = pellucor::bench::MakeBenchDump(std::strtoul(argv[1], nullptr, 10) << 20);
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(dump.data(), 1, dump.size(), f) != dump.size() || std::fclose(f) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
