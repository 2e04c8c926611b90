// Formats a trace dump from the command line, byte for byte as the Windows
// program does. "-" stands for standard input or standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "format_trace.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: pellucor IN.RAW OUT.FMT   (- for standard input or output)\n");
  return 2;
}

bool IsStdio(const char* name) { return std::strcmp(name, "-") == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const char* inName = argv[1];
  const char* outName = argv[2];

  std::FILE* in = IsStdio(inName) ? stdin : std::fopen(inName, "rb");
  if (!in) {
    std::fprintf(stderr, "pellucor: cannot open %s: %s\n", inName, std::strerror(errno));
    return 1;
  }
  std::FILE* out = IsStdio(outName) ? stdout : std::fopen(outName, "wb");
  if (!out) {
    std::fprintf(stderr, "pellucor: cannot create %s: %s\n", outName, std::strerror(errno));
    if (in != stdin) std::fclose(in);
    return 1;
  }

  pellucor::FileInput input(in);
  pellucor::FileOutput output(out);
  pellucor::FormatResult result = pellucor::FormatTrace(input, output, pellucor::CurrentHeaderDate());

  if (in != stdin) std::fclose(in);
  bool closed = out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
  if (!closed && pellucor::Succeeded(result)) result = pellucor::FormatResult::kWriteFailed;

  if (result == pellucor::FormatResult::kTruncated)
    std::fprintf(stderr, "pellucor: %s: %s\n", inName, pellucor::Describe(result));
  if (!pellucor::Succeeded(result)) {
    std::fprintf(stderr, "pellucor: %s\n", pellucor::Describe(result));
    return 1;
  }
  return 0;
}
