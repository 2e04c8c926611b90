// The two files of a pellucor command, named on its command line ("-" for
// standard input or output): the dump is opened and checked against the
// output the same way for both commands, and a named output appears only
// once it is complete, never in place of the dump, and is removed when the
// run is interrupted. Every failure is reported on standard error as
// "pellucor: ...".
#pragma once

#include <cstdio>

#include "common/output_file.h"

namespace pellucor_tool {

class ToolFiles {
 public:
  ToolFiles() = default;
  ToolFiles(const ToolFiles&) = delete;
  ToolFiles& operator=(const ToolFiles&) = delete;
  // An output that was not committed is dropped.
  ~ToolFiles();

  // Opens the dump and creates the output; false, with the reason printed,
  // when the dump cannot be opened, is the output itself, or the output
  // cannot be created.
  bool Open(const char* inName, const char* outName);
  std::FILE* in() const { return in_; }
  std::FILE* out() const { return out_; }
  // Once the dump has been read.
  void CloseInput();
  // Puts the output in place (or flushes standard output); false, with the
  // reason printed, when that fails.
  bool Commit();

 private:
  const char* outName_ = nullptr;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  common::OutputFile file_;
};

}  // namespace pellucor_tool
