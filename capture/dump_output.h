// Where a dump's bytes go. Write reports false once the bytes could not all
// be written (a full disk), so a failed dump is never taken for a good one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace capture {

class DumpOutput {
 public:
  virtual ~DumpOutput() = default;
  virtual bool Write(const std::uint8_t* bytes, std::size_t count) = 0;
};

// Gathers small writes into a borrowed buffer; with no buffer every write
// goes straight through. Errors are sticky.
class BufferedOutput : public DumpOutput {
 public:
  BufferedOutput(DumpOutput& target, std::uint8_t* buffer, std::size_t size)
      : target_(target), buffer_(buffer), size_(buffer ? size : 0) {}
  bool Write(const std::uint8_t* bytes, std::size_t count) override;
  bool Flush();

 private:
  DumpOutput& target_;
  std::uint8_t* buffer_;
  std::size_t size_;
  std::size_t used_ = 0;
  bool ok_ = true;
};

}  // namespace capture
