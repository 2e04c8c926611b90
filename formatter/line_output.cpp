#include "line_output.h"

#include <cstring>

namespace pellucor {

LineOutput::LineOutput(std::size_t bufferSize) : buffer_(bufferSize < 4 * kLineSpace ? 4 * kLineSpace : bufferSize) {
  std::memset(buffer_.data(), ' ', kLineSpace);
}

void LineOutput::CommitLine(std::size_t size) {
  used_ += size;
  if (buffer_.size() - used_ < kLineSpace) Drain();
  std::memset(buffer_.data() + used_, ' ', kLineSpace);
}

void LineOutput::Drain() {
  if (!failed_ && used_ && !Store(buffer_.data(), used_)) failed_ = true;
  // The line space at the start may hold bytes of the last line; blank it.
  std::memset(buffer_.data(), ' ', kLineSpace);
  used_ = 0;
}

bool LineOutput::Flush() {
  Drain();
  return !failed_;
}

bool FileOutput::Store(const char* bytes, std::size_t size) {
  if (std::fwrite(bytes, 1, size, file_) != size) return false;
  return std::fflush(file_) == 0;
}

}  // namespace pellucor
