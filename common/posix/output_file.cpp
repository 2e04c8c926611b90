#include "common/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace common {
namespace {

bool SameRegularFile(const struct stat& a, const struct stat& b) {
  return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a path leads to, links followed; the path itself when it names
// nothing yet (or a link to nothing).
std::string Resolve(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a new file gets from fopen: 0666 less the umask.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool IsSameFile(std::FILE* a, std::FILE* b) {
  struct stat sa, sb;
  return fstat(fileno(a), &sa) == 0 && fstat(fileno(b), &sb) == 0 && SameRegularFile(sa, sb);
}

bool IsSameFile(std::FILE* stream, const std::string& path) {
  struct stat sa, sb;
  return fstat(fileno(stream), &sa) == 0 && stat(path.c_str(), &sb) == 0 && SameRegularFile(sa, sb);
}

bool OutputFile::Open(const std::string& path) {
  Abandon();
  target_ = Resolve(path);
  struct stat existing;
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (!exists || S_ISREG(existing.st_mode)) {
    std::string temporary = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX";
    // No file beside the target (a folder we may not write, a name too
    // long to take a suffix): the target is left alone, since writing it in
    // place would lose it to any failure that follows.
    int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    // The file ends up as the target would have been: its mode (and,
    // where allowed, its owner) kept, or that of a new file.
    fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode());
    // A file not ours to give away stays the writer's.
    if (exists && fchown(fd, existing.st_uid, existing.st_gid) != 0) errno = 0;
    stream_ = fdopen(fd, "wb");
    if (!stream_) {
      int error = errno;
      close(fd);
      unlink(temporary.c_str());
      errno = error;
      return false;
    }
    temporary_ = temporary;
    return true;
  }
  stream_ = std::fopen(path.c_str(), "wb");
  return stream_ != nullptr;
}

bool OutputFile::Commit() {
  if (!stream_) {
    errno = EBADF;
    return false;
  }
  // On the disk before it takes the target's place, so that even a crash
  // leaves the old file or the whole new one.
  bool ok = std::fflush(stream_) == 0 && (temporary_.empty() || fsync(fileno(stream_)) == 0);
  int error = ok ? 0 : errno;
  if (std::fclose(stream_) != 0 && ok) {
    ok = false;
    error = errno;
  }
  stream_ = nullptr;
  if (ok && !temporary_.empty()) {
    if (std::rename(temporary_.c_str(), target_.c_str()) == 0) {
      temporary_.clear();
    } else {
      ok = false;
      error = errno;
    }
  }
  Abandon();
  errno = error;
  return ok;
}

}  // namespace common
