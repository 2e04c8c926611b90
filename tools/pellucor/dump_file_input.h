// The dump as the native tool reads it: in order through its stream and,
// when it is a regular file, at any offset as well, so the formatter's
// workers read their records' bytes themselves.
#pragma once

#include <sys/types.h>

#include <cstdio>

#include "dump_input.h"

namespace pellucor_tool {

class DumpFileInput : public pellucor::FileInput {
 public:
  // file is open for reading and nothing has been read from it yet.
  explicit DumpFileInput(std::FILE* file);

  bool CanReadAt() const override { return start_ >= 0; }
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* to, std::size_t size) const override;

 private:
  int fd_;
  off_t start_;  // where the stream stood when handed over; -1 unless a regular file
};

}  // namespace pellucor_tool
