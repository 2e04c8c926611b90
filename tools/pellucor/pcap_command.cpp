#include "pcap_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "pcap_export.h"
#include "tool_manual.h"
#include "tool_files.h"

namespace pellucor_tool {
namespace {

using namespace pellucor;

struct PcapOptions {
  const char* out = nullptr;
  const char* in = nullptr;
  std::optional<CivilDate> date;
};

int Usage() {
  std::fputs(tool_manual::kUsage, stderr);
  return 2;
}

bool IsStdio(const char* name) { return std::strcmp(name, "-") == 0; }

std::optional<PcapOptions> Parse(int argc, char** argv) {
  PcapOptions o;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // The next argument is taken as the name whatever it looks like. A repeated option, or one
    // without its value, falls through to the last branch and is refused.
    if (std::strcmp(arg, "--pcap") == 0 && i + 1 < argc && !o.out) {
      o.out = argv[++i];
    } else if (std::strcmp(arg, "--date") == 0 && i + 1 < argc && !o.date) {
      o.date = ParseIsoDate(argv[++i]);
      if (!o.date) {
        std::fprintf(stderr, "pellucor: not a date (YYYY-MM-DD, 1970 to 2105): %s\n", argv[i]);
        return std::nullopt;
      }
    } else if ((arg[0] != '-' || IsStdio(arg)) && !o.in) {
      o.in = arg;
    } else {
      return std::nullopt;
    }
  }
  if (!o.out || !o.in) return std::nullopt;
  return o;
}

// The records were captured before the dump was written: its file's time,
// or now for a dump that arrives through a pipe.
std::time_t WrittenAt(std::FILE* in) {
  struct stat st;
  // fstat looks at the open stream, so a dump redirected to standard input gives its file's time
  // too.
  if (fstat(fileno(in), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mtime;
  return std::time(nullptr);
}

const char* Plural(std::uint64_t n) { return n == 1 ? "" : "s"; }

// What was passed over, on one line.
void ReportSkipped(const char* inName, const PcapExportCounts& c) {
  if (!c.qel && !c.vpl && !c.other) return;
  std::string line = "pellucor: " + std::string(inName) + ": no frames for ";
  // One QEL and two VPL records read "1 QEL record and 2 VPL records"; a zero count is printed as
  // well when another kind was passed over.
  line += std::to_string(c.qel) + " QEL record" + Plural(c.qel) + " and " + std::to_string(c.vpl) + " VPL record" +
          Plural(c.vpl);
  if (c.other) line += " and " + std::to_string(c.other) + " record" + Plural(c.other) + " of unknown kinds";
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

bool IsPcapCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--pcap") == 0) return true;
  return false;
}

int RunPcapCommand(int argc, char** argv) {
  std::optional<PcapOptions> o = Parse(argc, argv);
  if (!o) return Usage();

  ToolFiles files;
  if (!files.Open(o->in, o->out)) return 1;
  RecordClock clock = o->date ? RecordClock::StartingOn(*o->date) : RecordClock::WrittenAt(WrittenAt(files.in()));

  FileInput input(files.in());
  PcapFileWriter output(files.out());
  errno = 0;
  PcapExportResult result = ExportPcap(input, output, clock);
  const int error = errno;
  files.CloseInput();
  ReportSkipped(o->in, result.counts);
  if (const std::uint64_t n = result.counts.clamped)
    std::fprintf(stderr,
                 "pellucor: %s: %llu frame%s dated before 1970 or after 2106-02-07 06:28:15 UTC, which a capture file "
                 "cannot hold, carry the nearest time it can (--date gives the day of the first record)\n",
                 o->out, static_cast<unsigned long long>(n), Plural(n));

  // On failure the output file is dropped with files.
  switch (result.read) {
    case ReadStatus::kEnd:
    case ReadStatus::kRecord:
      break;
    case ReadStatus::kTruncated:
      std::fprintf(stderr, "pellucor: %s: the dump ends inside a record; it is exported as far as it goes\n", o->in);
      break;
    case ReadStatus::kReadFailed:
      std::fprintf(stderr, "pellucor: cannot read %s: %s\n", o->in, error ? std::strerror(error) : "read error");
      return 1;
  }
  if (!result.written) {
    std::fprintf(stderr, "pellucor: cannot write %s: %s\n", o->out, error ? std::strerror(error) : "write error");
    return 1;
  }
  return files.Commit() ? 0 : 1;
}

}  // namespace pellucor_tool
