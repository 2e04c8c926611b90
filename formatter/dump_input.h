// Where the dump is read from. Reads are served from a block buffer, so the
// record loop can read field by field without a system call each time.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace pellucor {

class DumpInput {
 public:
  explicit DumpInput(std::size_t bufferSize = 1 << 18);
  virtual ~DumpInput() = default;
  DumpInput(const DumpInput&) = delete;
  DumpInput& operator=(const DumpInput&) = delete;

  // Copies up to size bytes; fewer only at the end of the input or after an error.
  std::size_t Read(std::uint8_t* to, std::size_t size) { return Copy(to, size, buffer_.size()); }
  // As Read, but what the buffer does not hold yet is fetched straight into
  // to: for a reader of large blocks of its own, so no byte is copied twice.
  std::size_t ReadDirect(std::uint8_t* to, std::size_t size) { return Copy(to, size, 0); }
  // The next size bytes where they lie in the buffer, valid until the next
  // Read or Borrow; null when fewer are left (the rest is then consumed) or
  // when size is beyond 65536, more than any record holds.
  const std::uint8_t* Borrow(std::size_t size);
  // As Borrow, but at the end of the input hands over what is left, got
  // telling how much (fewer than size); null only when size is beyond 65536.
  const std::uint8_t* BorrowUpTo(std::size_t size, std::size_t& got);
  // Bytes read so far: the offset of the next byte from where the input began.
  std::uint64_t Position() const { return position_; }
  // True when the input could not be read (as opposed to having ended).
  bool Failed() const { return failed_; }
  // The errno of the failure, kept since the reading may run on another thread.
  int Error() const { return error_; }

 protected:
  // Fills up to size bytes; 0 at the end. Sets the error through Fail().
  virtual std::size_t Fetch(std::uint8_t* to, std::size_t size) = 0;
  void Fail() {
    failed_ = true;
    error_ = errno;
  }

 private:
  // Read, with fetches of at least direct bytes made straight into to.
  std::size_t Copy(std::uint8_t* to, std::size_t size, std::size_t direct);

  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::uint64_t position_ = 0;
  bool failed_ = false;
  int error_ = 0;
  bool ended_ = false;
};

// Reads a dump held in memory (tests, benchmarks).
class MemoryInput : public DumpInput {
 public:
  MemoryInput(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

 protected:
  std::size_t Fetch(std::uint8_t* to, std::size_t size) override;

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Reads an open stdio stream (a file opened in binary mode, or stdin) on
// which nothing has been done yet. The stream is made unbuffered: this
// input buffers, and a stream buffer would only add a copy and split reads.
class FileInput : public DumpInput {
 public:
  explicit FileInput(std::FILE* file) : file_(file) { std::setvbuf(file_, nullptr, _IONBF, 0); }

 protected:
  std::size_t Fetch(std::uint8_t* to, std::size_t size) override;

 private:
  std::FILE* file_;
};

}  // namespace pellucor
