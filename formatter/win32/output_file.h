// The formatted file as pellucor.exe writes it: written beside its target
// and moved into place only once complete, so a failed format never leaves
// half a file and never replaces a good one; and never the dump itself,
// which Windows tells by volume and file index, whatever name leads to it.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

namespace pellucor::win32 {

// True when the open stream and the file at path are one file.
bool IsSameFile(std::FILE* stream, const char* path);

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { Abandon(); }

  // Creates the temporary file in the target's folder; false when it cannot.
  bool Open(const char* target);
  std::FILE* stream() const { return stream_; }
  // Closes the stream and moves the file onto the target; false when that
  // fails, the target then as it was.
  bool Commit();
  // Closes the stream and deletes the temporary file.
  void Abandon();

 private:
  std::string target_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
};

}  // namespace pellucor::win32
