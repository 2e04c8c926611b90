/*
 * Delivers committed lines and ready-made text through Store, with Drain as the shared step that
 * keeps their order and remembers a failure.
 */
#include "line_output.h"

namespace pellucor {

LineOutput::LineOutput(std::size_t bufferSize)
    : size_(bufferSize < 4 * kLineSpace ? 4 * kLineSpace : bufferSize), buffer_(new char[size_]) {}

void LineOutput::Drain() {
  if (!failed_ && used_ && !Store(buffer_.get(), used_)) failed_ = true;
  // Emptied after a failure too, so that LineSpace() still has room for callers that go on.
  used_ = 0;
}

bool LineOutput::Flush() {
  Drain();
  return !failed_;
}

bool LineOutput::Write(std::string_view text) {
  Drain();
  if (!failed_ && !text.empty() && !Store(text.data(), text.size())) failed_ = true;
  return !failed_;
}

bool FileOutput::Store(const char* bytes, std::size_t size) {
  return std::fwrite(bytes, 1, size, file_) == size && std::fflush(file_) == 0;
}

}  // namespace pellucor
