// Formats a trace dump from the command line, byte for byte as the Windows
// program does. "-" stands for standard input or standard output. A named
// output appears only once it is complete, and never in place of the dump.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dump_input.h"
#include "format_trace.h"
#include "pcap_command.h"
#include "common/standard_options.h"
#include "tool_manual.h"
#include "tool_files.h"

namespace {

int Usage() {
  std::fputs(tool_manual::kUsage, stderr);
  return 2;
}

// The system's reason for the failure that just happened, or ours.
const char* Reason(pellucor::FormatResult result) {
  return errno ? std::strerror(errno) : pellucor::Describe(result);
}

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = tools::AnswerStandardOption(argc, argv, "pellucor", tool_manual::kHelp)) return *answered;
  if (pellucor_tool::IsPcapCommand(argc, argv)) return pellucor_tool::RunPcapCommand(argc, argv);
  if (argc != 3) return Usage();
  const char* inName = argv[1];
  const char* outName = argv[2];

  pellucor_tool::ToolFiles files;
  if (!files.Open(inName, outName)) return 1;

  pellucor::FileInput input(files.in());
  pellucor::FileOutput output(files.out());
  errno = 0;
  pellucor::FormatResult result = pellucor::FormatTrace(input, output, pellucor::CurrentHeaderDate());
  const int error = errno;
  files.CloseInput();
  errno = error;

  // On failure the output file is dropped with files.
  switch (result) {
    case pellucor::FormatResult::kComplete: break;
    case pellucor::FormatResult::kTruncated:
      std::fprintf(stderr, "pellucor: %s: %s\n", inName, pellucor::Describe(result));
      break;
    case pellucor::FormatResult::kReadFailed:
      std::fprintf(stderr, "pellucor: cannot read %s: %s\n", inName, Reason(result));
      return 1;
    case pellucor::FormatResult::kWriteFailed:
      std::fprintf(stderr, "pellucor: cannot write %s: %s\n", outName, Reason(result));
      return 1;
  }
  return files.Commit() ? 0 : 1;
}
