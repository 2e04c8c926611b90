#include "tool_files.h"

#include <cerrno>
#include <cstring>

#include "interrupt_cleanup.h"

namespace pellucor_tool {
namespace {

bool IsStdio(const char* name) { return std::strcmp(name, "-") == 0; }

}  // namespace

bool ToolFiles::Open(const char* inName, const char* outName) {
  outName_ = outName;
  in_ = IsStdio(inName) ? stdin : std::fopen(inName, "rb");
  if (!in_) {
    std::fprintf(stderr, "pellucor: cannot open %s: %s\n", inName, std::strerror(errno));
    return false;
  }
  if (IsStdio(outName) ? common::IsSameFile(in_, stdout) : common::IsSameFile(in_, outName)) {
    std::fprintf(stderr, "pellucor: %s and %s are the same file; the dump is left as it is\n", inName, outName);
    CloseInput();
    return false;
  }
  if (IsStdio(outName)) {
    out_ = stdout;
    return true;
  }
  bool opened;
  {
    HoldInterrupts held;
    opened = file_.Open(outName);
    if (opened) RemoveOnInterrupt(file_.temporary());
  }
  if (!opened) {
    std::fprintf(stderr, "pellucor: cannot create %s: %s\n", outName, std::strerror(errno));
    CloseInput();
    return false;
  }
  out_ = file_.stream();
  return true;
}

void ToolFiles::CloseInput() {
  if (in_ && in_ != stdin) std::fclose(in_);
  in_ = nullptr;
}

ToolFiles::~ToolFiles() {
  CloseInput();
  file_.Abandon();
  RemoveOnInterrupt("");
}

bool ToolFiles::Commit() {
  const bool written = out_ == stdout ? std::fflush(stdout) == 0 : file_.Commit();
  RemoveOnInterrupt("");
  if (!written) std::fprintf(stderr, "pellucor: cannot write %s: %s\n", outName_, std::strerror(errno));
  return written;
}

}  // namespace pellucor_tool
