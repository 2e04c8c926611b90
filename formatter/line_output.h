// Where formatted lines go. Lines are built in place in a block buffer and
// handed on a block at a time: writing a line is one step into the stream,
// with no copy and no system call of its own.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace pellucor {

class LineOutput {
 public:
  // Room for the line under construction; text beyond it is dropped.
  static constexpr std::size_t kLineSpace = 160;

  explicit LineOutput(std::size_t bufferSize = 1 << 18);
  virtual ~LineOutput() = default;
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;

  // The next line's kLineSpace bytes; what they hold before they are
  // written is left over from earlier lines.
  char* LineSpace() { return buffer_.data() + used_; }
  // Bytes that may be written at LineSpace() before they are committed: at
  // least kLineSpace.
  std::size_t Room() const { return buffer_.size() - used_; }
  // Takes the first size bytes of the line space as output: one line, or
  // several lines written at once within Room().
  void CommitLine(std::size_t size) {
    used_ += size;
    if (buffer_.size() - used_ < kLineSpace) Drain();
  }

  // Hands on everything committed; false when any delivery so far has failed.
  bool Flush();
  // Once a delivery has failed, further output is dropped.
  bool Failed() const { return failed_; }

 protected:
  // Takes a block of bytes; returns false when they could not all be stored.
  virtual bool Store(const char* bytes, std::size_t size) = 0;

 private:
  void Drain();

  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

// Collects the output in memory (tests, benchmarks).
class StringOutput : public LineOutput {
 public:
  // Text delivered so far; call Flush() first to include the buffered lines.
  const std::string& Text() const { return text_; }

 protected:
  bool Store(const char* bytes, std::size_t size) override {
    text_.append(bytes, size);
    return true;
  }

 private:
  std::string text_;
};

// Writes to an open stdio stream (a file opened in binary mode, or stdout)
// on which nothing has been done yet. The stream is made unbuffered: blocks
// arrive whole, and a stream buffer would only split each into more writes.
class FileOutput : public LineOutput {
 public:
  explicit FileOutput(std::FILE* file) : file_(file) { std::setvbuf(file_, nullptr, _IONBF, 0); }

 protected:
  bool Store(const char* bytes, std::size_t size) override;

 private:
  std::FILE* file_;
};

}  // namespace pellucor
