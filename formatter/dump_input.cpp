#include "dump_input.h"

#include <algorithm>
#include <cstring>

namespace pellucor {

// Always room for the largest record's data, so Borrow never needs more.
DumpInput::DumpInput(std::size_t bufferSize) : buffer_(std::max<std::size_t>(bufferSize, 0x10000)) {}

std::size_t DumpInput::Copy(std::uint8_t* to, std::size_t size, std::size_t direct) {
  std::size_t done = 0;
  while (done < size) {
    if (pos_ == end_) {
      if (ended_ || failed_) break;
      // Large reads bypass the buffer.
      if (size - done >= direct) {
        // With direct 0 every fetch comes through here; with direct at the buffer's size, a
        // 10-byte read fills the buffer instead.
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
  position_ += done;
  return done;
}

const std::uint8_t* DumpInput::Borrow(std::size_t size) {
  std::size_t got = 0;
  const std::uint8_t* at = BorrowUpTo(size, got);
  return got == size ? at : nullptr;
}

const std::uint8_t* DumpInput::BorrowUpTo(std::size_t size, std::size_t& got) {
  got = 0;
  if (end_ - pos_ < size) {
    // Move what is left to the front and fill up behind it.
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    // With pos_ 90, end_ 100 and size 30, the 10 bytes left move to the front and fetching goes on
    // at 10. This needs the old pos_, so it comes before the reset.
    end_ -= pos_;
    pos_ = 0;
    if (size > buffer_.size()) return nullptr;  // more than a record can hold
    while (end_ < size && !ended_ && !failed_) {
      std::size_t fetched = Fetch(buffer_.data() + end_, buffer_.size() - end_);
      if (fetched == 0) ended_ = true;
      end_ += fetched;
    }
    if (end_ < size) size = end_;  // the input ends inside: all that is left
  }
  const std::uint8_t* at = buffer_.data() + pos_;
  pos_ += size;
  position_ += size;
  got = size;
  return at;
}

std::size_t MemoryInput::Fetch(std::uint8_t* to, std::size_t size) {
  std::size_t n = std::min(size, size_ - pos_);
  if (n) std::memcpy(to, bytes_ + pos_, n);
  pos_ += n;
  return n;
}

std::size_t FileInput::Fetch(std::uint8_t* to, std::size_t size) {
  std::size_t got = std::fread(to, 1, size, file_);
  // A read that fails after some bytes still hands them over; the failure is recorded by a later
  // call that gets none.
  if (got == 0 && std::ferror(file_)) Fail();
  return got;
}

}  // namespace pellucor
