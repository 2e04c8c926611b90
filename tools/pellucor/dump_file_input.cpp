/*
 * Adds reads at any offset to the dump's stream, using pread, which leaves the file position alone
 * so that reads do not disturb one another.
 */
#include "dump_file_input.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pellucor_tool {

DumpFileInput::DumpFileInput(std::FILE* file) : FileInput(file), fd_(fileno(file)), start_(-1) {
  struct stat st;
  if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) start_ = ftello(file);
}

// Needs CanReadAt() to be true. Returns fewer bytes than size at the end of the file or on an
// error.
std::size_t DumpFileInput::ReadAt(std::uint64_t offset, std::uint8_t* to, std::size_t size) const {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = pread(fd_, to + done, size - done, start_ + static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace pellucor_tool
