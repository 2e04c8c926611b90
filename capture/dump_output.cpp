/*
 * Gathers bytes in the borrowed buffer and hands them to the target in blocks; the last, partly
 * filled block leaves only with Flush.
 */
#include "dump_output.h"

#include <cstring>

namespace capture {

bool BufferedOutput::Write(const std::uint8_t* bytes, std::size_t count) {
  if (!ok_) return false;
  if (size_ == 0) return ok_ = target_.Write(bytes, count);
  while (count > 0) {
    // A buffer filled exactly stays full until more bytes come.
    if (used_ == size_ && !Flush()) return false;
    std::size_t part = count < size_ - used_ ? count : size_ - used_;
    std::memcpy(buffer_ + used_, bytes, part);
    used_ += part;
    bytes += part;
    count -= part;
  }
  return true;
}

bool BufferedOutput::Flush() {
  if (ok_ && used_ > 0) ok_ = target_.Write(buffer_, used_);
  used_ = 0;
  return ok_;
}

}  // namespace capture
