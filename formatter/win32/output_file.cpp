/*
 * Tells whether an open stream and a path are the same file, and replaces a target by way of a
 * temporary file. Open creates that file, the caller writes through stream(), and Commit or
 * Abandon ends it. An empty temporary_ means there is nothing left to delete.
 */
#include "formatter/win32/output_file.h"

#include <io.h>

namespace pellucor::win32 {
namespace {

bool FileIdOf(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  return file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info);
}

}  // namespace

bool IsSameFile(std::FILE* stream, const char* path) {
  BY_HANDLE_FILE_INFORMATION open, named;
  if (!FileIdOf(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), open)) return false;
  // Asking for no access opens a file that others hold open for writing.
  HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  bool same = FileIdOf(file, named) && open.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
              open.nFileIndexHigh == named.nFileIndexHigh && open.nFileIndexLow == named.nFileIndexLow;
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return same;
}

bool OutputFile::Open(const char* target) {
  Abandon();
  target_ = target;
  // "C:\out\a.fmt" gives the folder "C:\out\", and a bare name gives the current one.
  std::size_t slash = target_.find_last_of("\\/");
  std::string folder = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
  char temporary[MAX_PATH];
  if (GetTempFileNameA(folder.c_str(), "PEL", 0, temporary) == 0) return false;
  // GetTempFileNameA has already created the file, so its name is kept before fopen can fail and
  // Abandon can delete it.
  temporary_ = temporary;
  stream_ = std::fopen(temporary, "wb");
  if (!stream_) Abandon();
  return stream_ != nullptr;
}

bool OutputFile::Commit() {
  if (!stream_) return false;
  bool ok = std::fflush(stream_) == 0;
  // fclose stands on the left of && so that the stream is closed even after a failed flush.
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  if (ok && MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    temporary_.clear();
  else
    ok = false;
  Abandon();
  return ok;
}

void OutputFile::Abandon() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) DeleteFileA(temporary_.c_str());
  temporary_.clear();
}

}  // namespace pellucor::win32
