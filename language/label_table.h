// The label table of a run: one entry per line that holds a colon, and an
// index over the names so that a goto costs the same however many labels
// the script has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "script_record.h"

namespace runner {

// FindLabel's answer when no entry matches; differs from every line index.
constexpr int kLabelNotFound = -32768;

// The longest label token a goto or an if looks at.
constexpr std::size_t kLabelTokenSize = 11;

enum class LabelBuild { kComplete, kDuplicate, kNoMemory };

// A line that defines a name an earlier line defined already.
struct DuplicateLabel {
  int line;   // its index in the block
  int first;  // the index of the line that defined the name first
};

// The label a line defines: all its text before the first colon, verbatim
// and whole (the table keeps the first 10 characters); false when the line
// holds no colon.
bool LabelNameOf(const char* line, std::string_view* name);

class LabelTable {
 public:
  // Builds the table of the block's lines. Stops at the first name that an
  // earlier line defined already (compared exactly); the table is then
  // unfinished. The name is the text before the first colon, verbatim, cut
  // to 10 characters. With duplicates, every such line is listed there and
  // left out instead, and the table is finished (still kDuplicate).
  LabelBuild Build(const CommandBlock& block, std::vector<DuplicateLabel>* duplicates = nullptr);

  // Whether name equals one of the first count entries, case-sensitively.
  bool IsDuplicateLabel(const char* name, std::size_t count) const;

  // The index of the line before the label's line (-1 for a label on the
  // first line), or kLabelNotFound. Letter case is ignored, and so is what
  // follows the 10th character, as the names keep no more.
  int FindLabel(const char* arguments) const;

  std::size_t Size() const { return size_; }  // entries, the ending one included
  const LabelEntry& Entry(std::size_t i) const { return entries_[i]; }

 private:
  // Open addressing over the names folded to lower case: each slot holds an
  // entry's number plus one, or 0 when free. Entries go in in line order and
  // nothing is removed, so along one probe run the first entry of a name comes
  // before every later one of the same name.
  std::size_t FirstSlot(const char* folded) const;
  std::size_t NextSlot(std::size_t slot) const { return (slot + 1) & mask_; }

  std::unique_ptr<LabelEntry[]> entries_;
  std::size_t size_ = 0;
  std::unique_ptr<std::uint16_t[]> index_;
  std::size_t mask_ = 0;
};

// FindLabel's first step on its own: skips spaces and takes the next
// characters up to a space or the end, at most 11 of them. Returns the
// number of characters taken.
std::size_t TakeLabelToken(const char* arguments, char token[kLabelTokenSize + 1]);

}  // namespace runner
