// A stream buffer over a file descriptor that remembers why a write failed,
// so a history that could not be written is reported with the system's
// reason once the run is over, not taken for a printed one.
#pragma once

#include <streambuf>

namespace drovik_run {

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd);
  ~DescriptorOutput() override { sync(); }

  // The errno of the first write that failed; 0 while none has.
  int error() const { return error_; }

 protected:
  int overflow(int c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[1 << 14];
};

}  // namespace drovik_run
