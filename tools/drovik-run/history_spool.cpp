/*
 * Appends texts to one temporary file and hands out their index in kept_, where Text finds the
 * offset and size again. A text that could not be written whole is kept in memory instead, and
 * Text returns it the same way.
 */
#include "history_spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace drovik_run {
namespace {

// A file without a name in the temporary folder, close-on-exec so that no
// engine a run starts holds it.
int UnnamedFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string folder = dir && *dir ? dir : "/tmp";
  // Not every file system supports O_TMPFILE. The fallback makes a named file and unlinks it at
  // once, so both kinds vanish when the descriptor is closed.
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = folder + "/drovik-run-XXXXXX";
  fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

}  // namespace

HistorySpool::HistorySpool() : fd_(UnnamedFile()) {}

HistorySpool::~HistorySpool() {
  if (fd_ >= 0) close(fd_);
}

std::size_t HistorySpool::Keep(const std::string& text) {
  Kept kept;
  kept.size = text.size();
  std::size_t done = 0;
  while (fd_ >= 0 && done < text.size()) {
    const ssize_t n = pwrite(fd_, text.data() + done, text.size() - done, end_ + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (fd_ >= 0 && done == text.size()) {
    kept.at = end_;
    end_ += static_cast<off_t>(text.size());
  } else {
    // end_ has not moved, so the next text overwrites whatever part of this one was written.
    kept.text = text;
  }
  kept_.push_back(std::move(kept));
  return kept_.size() - 1;
}

std::string HistorySpool::Text(std::size_t number) const {
  const Kept& kept = kept_.at(number);
  if (kept.at < 0) return kept.text;
  std::string text(kept.size, '\0');
  std::size_t done = 0;
  while (done < kept.size) {
    const ssize_t n = pread(fd_, text.data() + done, kept.size - done, kept.at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Cuts off the zero bytes left where a read failed or ended early.
  text.resize(done);
  return text;
}

}  // namespace drovik_run
