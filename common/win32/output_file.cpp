#include "common/output_file.h"

#include <windows.h>
#include <io.h>

namespace common {
namespace {

bool FileIdOf(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  return file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
}

bool FileIdOf(std::FILE* stream, BY_HANDLE_FILE_INFORMATION& info) {
  return FileIdOf(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), info);
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The target's folder, where the temporary file is made so that the move
// into place stays on one volume.
std::string FolderOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return ".";
  bool root = slash == 0 || (slash == 2 && path[1] == ':');  // "\name", "C:\name"
  return path.substr(0, root ? slash + 1 : slash);
}

}  // namespace

bool IsSameFile(std::FILE* a, std::FILE* b) {
  BY_HANDLE_FILE_INFORMATION ia, ib;
  return FileIdOf(a, ia) && FileIdOf(b, ib) && SameFile(ia, ib);
}

bool IsSameFile(std::FILE* stream, const std::string& path) {
  BY_HANDLE_FILE_INFORMATION open, named;
  if (!FileIdOf(stream, open)) return false;
  // Asking for no access opens a file that others hold open for writing.
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  bool same = FileIdOf(file, named) && SameFile(open, named);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return same;
}

bool OutputFile::Open(const std::string& path) {
  Abandon();
  target_ = path;
  char temporary[MAX_PATH];
  if (GetTempFileNameA(FolderOf(target_).c_str(), "new", 0, temporary) == 0) return false;
  temporary_ = temporary;
  stream_ = std::fopen(temporary, "wb");
  if (!stream_) Abandon();
  return stream_ != nullptr;
}

bool OutputFile::Commit() {
  if (!stream_) return false;
  bool ok = std::fflush(stream_) == 0;
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  if (ok && MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    temporary_.clear();
  else
    ok = false;
  Abandon();
  return ok;
}

}  // namespace common
