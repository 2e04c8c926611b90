#include "file_replace.h"

#include <windows.h>
#include <lzexpand.h>

namespace file_replace {
namespace {

// The target's folder, where the new copy is made so that the move into
// place stays on one volume.
std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  bool root = slash == 0 || (slash == 2 && path[1] == ':');  // "\name", "C:\name"
  return path.substr(0, root ? slash + 1 : slash);
}

long CopyInto(const std::string& from, const char* to) {
  OFSTRUCT sourceOf{};
  INT in = LZOpenFileA(const_cast<char*>(from.c_str()), &sourceOf, OF_READ);
  if (in < 0) return -1;
  OFSTRUCT targetOf{};
  INT out = LZOpenFileA(const_cast<char*>(to), &targetOf, OF_CREATE);
  if (out < 0) {
    LZClose(in);
    return -1;
  }
  long copied = LZCopy(in, out);
  LZClose(in);
  LZClose(out);
  return copied;
}

}  // namespace

long LZCopyOnto(const std::string& from, const std::string& to) {
  char copy[MAX_PATH];
  if (!GetTempFileNameA(FolderOf(to).c_str(), "cp", 0, copy)) return -1;
  long copied = CopyInto(from, copy);
  if (copied < 0 || !MoveFileExA(copy, to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(copy);
    return copied < 0 ? copied : -1;
  }
  return copied;
}

}  // namespace file_replace
