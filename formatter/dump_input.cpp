#include "dump_input.h"

#include <algorithm>
#include <cstring>

namespace pellucor {

DumpInput::DumpInput(std::size_t bufferSize) : buffer_(bufferSize) {}

std::size_t DumpInput::Read(std::uint8_t* to, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    if (pos_ == end_) {
      if (ended_ || failed_) break;
      // Large reads bypass the buffer.
      if (size - done >= buffer_.size()) {
        std::size_t got = Fetch(to + done, size - done);
        if (got == 0) ended_ = true;
        done += got;
        continue;
      }
      pos_ = 0;
      end_ = Fetch(buffer_.data(), buffer_.size());
      if (end_ == 0) {
        ended_ = true;
        break;
      }
    }
    std::size_t n = std::min(size - done, end_ - pos_);
    std::memcpy(to + done, buffer_.data() + pos_, n);
    pos_ += n;
    done += n;
  }
  return done;
}

std::size_t MemoryInput::Fetch(std::uint8_t* to, std::size_t size) {
  std::size_t n = std::min(size, size_ - pos_);
  if (n) std::memcpy(to, bytes_ + pos_, n);
  pos_ += n;
  return n;
}

std::size_t FileInput::Fetch(std::uint8_t* to, std::size_t size) {
  std::size_t got = std::fread(to, 1, size, file_);
  if (got == 0 && std::ferror(file_)) Fail();
  return got;
}

}  // namespace pellucor
