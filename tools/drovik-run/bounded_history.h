// The history of one run as its report keeps it: its first lines and its
// last, a bounded number of bytes of each, with a line in between that
// says how many lines were left out. A run may print for hours; what it
// costs here stays the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace drovik_run {

class BoundedHistory {
 public:
  // A mebibyte of the start and one of the end: what CI servers show of a
  // test's output, and far more than a failure needs.
  static constexpr std::size_t kHeadBytes = 1 << 20;
  static constexpr std::size_t kTailBytes = 1 << 20;

  explicit BoundedHistory(std::size_t headBytes = kHeadBytes, std::size_t tailBytes = kTailBytes)
      : headBytes_(headBytes), tailBytes_(tailBytes) {}

  void Append(std::string_view data);
  // All of a history of up to the head's and the tail's bytes; of a longer
  // one, the first whole lines within the head's bytes,
  // "[drovik-run: N lines of the history left out]" and the last whole
  // lines within the tail's bytes.
  std::string Text() const;

 private:
  std::size_t headBytes_, tailBytes_;
  std::string head_;
  bool headFull_ = false;
  std::string tail_;  // what came after the head: at most twice tailBytes_
  std::uint64_t leftOut_ = 0;  // line ends dropped from the front of tail_
  bool cut_ = false;           // bytes after the head's were left out
  bool atLineStart_ = true;    // tail_ starts at the start of a line
};

}  // namespace drovik_run
