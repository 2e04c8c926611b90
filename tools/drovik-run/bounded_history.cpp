#include "bounded_history.h"

#include <algorithm>

namespace drovik_run {
namespace {

std::uint64_t LineEnds(const std::string& text, std::size_t from, std::size_t to) {
  return static_cast<std::uint64_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(from),
                                               text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
}

}  // namespace

void BoundedHistory::Append(std::string_view data) {
  if (!headFull_) {
    const std::size_t room = headBytes_ - head_.size();
    head_.append(data.substr(0, room));
    data.remove_prefix(std::min(room, data.size()));
    if (head_.size() < headBytes_) return;
    // The head ends with its last whole line; the rest begins the tail. A
    // first line longer than the head is cut, and the rest of it is left out.
    headFull_ = true;
    const std::size_t end = head_.rfind('\n');
    if (end != std::string::npos) {
      tail_.assign(head_, end + 1);
      head_.resize(end + 1);
    } else {
      cut_ = true;
      atLineStart_ = false;
    }
  }
  tail_.append(data);
  if (tail_.size() <= 2 * tailBytes_) return;
  // Dropped in large steps, so that each byte is moved a bounded number of times.
  const std::size_t drop = tail_.size() - tailBytes_;
  leftOut_ += LineEnds(tail_, 0, drop);
  atLineStart_ = tail_[drop - 1] == '\n';
  tail_.erase(0, drop);
  cut_ = true;
}

std::string BoundedHistory::Text() const {
  const std::size_t excess = tail_.size() > tailBytes_ ? tail_.size() - tailBytes_ : 0;
  if (!cut_ && excess == 0) return head_ + tail_;
  // Every line with a byte left out counts, the one the kept tail would
  // start inside as well.
  std::uint64_t leftOut = leftOut_ + LineEnds(tail_, 0, excess);
  std::size_t start = excess;
  if (excess > 0 ? tail_[excess - 1] != '\n' : !atLineStart_) {
    const std::size_t end = tail_.find('\n', excess);
    start = end == std::string::npos ? tail_.size() : end + 1;
    ++leftOut;
  }
  std::string text = head_;
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += "[drovik-run: " + std::to_string(leftOut) + (leftOut == 1 ? " line" : " lines") +
          " of the history left out]\n";
  text.append(tail_, start);
  return text;
}

}  // namespace drovik_run
