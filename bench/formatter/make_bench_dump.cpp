// make_bench_dump [--mixed] MEGABYTES OUT.RAW: writes the benchmark's dump,
// or with --mixed the dump of many small records of every kind.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench_dump.h"

int main(int argc, char** argv) {
  const bool mixed = argc == 4 && std::strcmp(argv[1], "--mixed") == 0;
  if (argc != 3 && !mixed) {
    std::fprintf(stderr, "usage: make_bench_dump [--mixed] MEGABYTES OUT.RAW\n");
    return 2;
  }
  if (mixed) ++argv;
  const std::size_t bytes = std::strtoul(argv[1], nullptr, 10) << 20;
  const auto dump = mixed ? pellucor::bench::MakeMixedDump(bytes) : pellucor::bench::MakeBenchDump(bytes);
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(dump.data(), 1, dump.size(), f) != dump.size() || std::fclose(f) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  return 0;
}
