// Where formatted lines go. Lines are built in place in a block buffer and
// handed on a block at a time: writing a line is one step into the stream,
// with no copy and no system call of its own.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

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
  char* LineSpace() { return buffer_.get() + used_; }
  // Bytes that may be written at LineSpace() before they are committed: at
  // least kLineSpace.
  std::size_t Room() const { return size_ - used_; }
  // Takes the first size bytes of the line space as output: one line, or
  // several lines written at once within Room().
  void CommitLine(std::size_t size) {
    used_ += size;
    if (size_ - used_ < kLineSpace) Drain();
  }

  // Hands on everything committed; false when any delivery so far has failed.
  bool Flush();
  // Hands on text formatted elsewhere, after the lines committed before it.
  bool Write(std::string_view text);
  // The size of the block lines are gathered in before they are handed on.
  std::size_t BlockSize() const { return size_; }
  // Once a delivery has failed, further output is dropped.
  bool Failed() const { return failed_; }

 protected:
  // Takes a block of bytes; returns false when they could not all be stored.
  virtual bool Store(const char* bytes, std::size_t size) = 0;
  // The lines committed and not yet handed on, and forgetting them.
  std::string_view Committed() const { return {buffer_.get(), used_}; }
  void DropCommitted() { used_ = 0; }

 private:
  void Drain();

  // Left uninitialised: pages never written cost nothing.
  std::size_t size_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

// Collects the output in memory (tests, benchmarks).
class StringOutput : public LineOutput {
 public:
  explicit StringOutput(std::size_t blockSize = 1 << 18) : LineOutput(blockSize) {}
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
