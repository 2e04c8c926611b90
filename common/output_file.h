// Files as the programs write them: an output takes its target's place only
// once it is complete, and an input is told apart from an output the way the
// system tells files apart (device and inode, or volume and file index),
// whatever names or links lead to them. One declaration, a POSIX and a Win32
// body (posix/, win32/) and what they share (output_file.cpp).
#pragma once

#include <cstdio>
#include <string>

namespace common {

// True when both streams, or the stream and the file at path, are one
// regular file. False when path names no file.
bool IsSameFile(std::FILE* a, std::FILE* b);
bool IsSameFile(std::FILE* stream, const std::string& path);

// An output file that replaces its target only when it is complete: it is
// written under a temporary name in the target's folder and moved onto the
// target by Commit, so a failure never leaves half a file and never
// replaces a good one. When no temporary file can be made there (a folder
// that may not be written), Open fails and the target is not touched. On
// POSIX a link is followed to the file it names, and a device or a pipe is
// written directly.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Drops an output that was not committed.
  ~OutputFile() { Abandon(); }

  // False (with errno set on POSIX) when the output cannot be created.
  bool Open(const std::string& path);
  std::FILE* stream() const { return stream_; }
  // The file being written in the target's folder; empty when the output
  // is written directly or nothing is open.
  const std::string& temporary() const { return temporary_; }
  // Closes the stream and puts the file in place of its target. False
  // (with errno set on POSIX) when that fails; the target is then as it was.
  bool Commit();
  // Closes the stream and removes the temporary file.
  void Abandon();

 private:
  std::string target_;
  std::string temporary_;  // empty when written directly
  std::FILE* stream_ = nullptr;
};

}  // namespace common
