// plain_writer SOURCE DEST: the peer of the formatter's file output. Holds
// SOURCE in memory, then writes it to DEST the way the formatter writes its
// lines (an unbuffered stream, one write of 256 KB at a time) and prints the
// nanoseconds from creating DEST to closing it: the cost of the bytes alone.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: plain_writer SOURCE DEST\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  constexpr std::size_t kBlock = 1 << 18;

  const auto start = std::chrono::steady_clock::now();
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) {
    std::perror(argv[2]);
    return 1;
  }
  std::setvbuf(out, nullptr, _IONBF, 0);
  bool ok = true;
  for (std::size_t at = 0; ok && at < bytes.size(); at += kBlock) {
    const std::size_t n = bytes.size() - at < kBlock ? bytes.size() - at : kBlock;
    ok = std::fwrite(bytes.data() + at, 1, n, out) == n;
  }
  ok = std::fclose(out) == 0 && ok;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
  if (!ok) {
    std::perror(argv[2]);
    return 1;
  }
  std::printf("%lld\n", static_cast<long long>(ns.count()));
  return 0;
}
