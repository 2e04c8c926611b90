/*
 * Collects output in buffer_ and writes it out when the buffer fills, on a flush or at
 * destruction; error_ keeps the first failure and stops later writes.
 */
#include "descriptor_output.h"

#include <unistd.h>

#include <cerrno>

namespace drovik_run {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

bool DescriptorOutput::Drain() {
  const char* at = pbase();
  while (at < pptr() && error_ == 0) {
    // write may take only part of the bytes, so the loop goes on from at; an EINTR is simply tried
    // again.
    ssize_t n = write(fd_, at, static_cast<std::size_t>(pptr() - at));
    if (n > 0)
      at += n;
    else if (n < 0 && errno != EINTR)
      error_ = errno;
  }
  // After a failure the rest is dropped: there is nowhere to put it.
  setp(buffer_, buffer_ + sizeof buffer_);
  return error_ == 0;
}

int DescriptorOutput::overflow(int c) {
  if (!Drain()) return traits_type::eof();
  if (c != traits_type::eof()) {
    *pptr() = static_cast<char>(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace drovik_run
