// The host file on a POSIX system: a folder of mode 0700 and a file of
// mode 0600, both the user's own.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/host_file.h"

namespace cobbret::host {
namespace {

std::string Folder() {
  // COBBRET_HOST_DIR is used as it is; only the fallbacks get "/.cobbret" appended. An empty
  // variable counts as unset.
  if (const char* dir = std::getenv("COBBRET_HOST_DIR"); dir && *dir) return dir;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.cobbret";
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The folder exists, belongs to this user and admits nobody else (the
// folders above it are made as any other, when missing).
bool PrivateFolder(const std::string& dir, std::string* error) {
  // The search starts at 1 to skip the root's slash: "/home/u/.cobbret" tries "/home" and
  // "/home/u". Failures are ignored here, since most often the folder exists; a real one shows in
  // the mkdir below.
  for (std::size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1))
    mkdir(dir.substr(0, slash).c_str(), 0755);
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    *error = dir + ": " + std::strerror(errno);
    return false;
  }
  struct stat st;
  // EEXIST also comes for a plain file or a link, so the kind and owner are checked; lstat does
  // not follow a link.
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
    *error = dir + ": not a folder of this user";
    return false;
  }
  if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) {
    *error = dir + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string HostFilePath() { return Folder() + "/" + kHostFileName; }

bool WritePrivateFile(const std::string& path, std::string_view text, std::string* error) {
  if (!PrivateFolder(FolderOf(path), error)) return false;
  // Written beside the target and renamed over it at the end, so a reader finds the old text or
  // the whole new one, not a part. The process id keeps two writers' files apart.
  std::string temporary = path + ".new." + std::to_string(getpid());
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *error = temporary + ": " + std::strerror(errno);
    return false;
  }
  // The mode given to open counts only for a file it creates; one left from before would keep its
  // own.
  bool written = fchmod(fd, 0600) == 0;
  for (std::string_view rest = text; written && !rest.empty();) {
    // write may take only part of the text, so the loop goes on with the rest.
    ssize_t n = write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!written) *error = temporary + ": " + std::strerror(errno);
  if (close(fd) != 0 && written) {
    *error = temporary + ": " + std::strerror(errno);
    written = false;
  }
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    *error = path + ": " + std::strerror(errno);
    written = false;
  }
  if (!written) unlink(temporary.c_str());
  return written;
}

std::optional<std::string> ReadHostFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[512];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0 && text.size() < 4096) text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  // A text of 4096 bytes or more is refused, not cut short: 4095 is the longest returned.
  if (n < 0 || text.size() >= 4096) return std::nullopt;
  return text;
}

void RemoveHostFile(const std::string& path) { unlink(path.c_str()); }

bool RandomBytes(unsigned char* bytes, std::size_t count) {
  std::size_t got = 0;
  while (got < count) {
    // getrandom may deliver fewer bytes than asked for; on false, part of the buffer may already
    // be filled.
    ssize_t n = getrandom(bytes + got, count - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace cobbret::host
