#include "label_table.h"

#include <cstring>
#include <new>

#include "line_splitter.h"

namespace runner {
namespace {

bool EqualIgnoringCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (LowerAscii(*a) != LowerAscii(*b)) return false;
  return *a == *b;
}

}  // namespace

LabelBuild LabelTable::Build(const CommandBlock& block) {
  std::size_t withColon = 0;
  for (int i = 0; i < block.Lines(); ++i)
    if (std::strchr(block.Slot(i), ':')) ++withColon;

  entries_.reset(new (std::nothrow) LabelEntry[withColon + 1]);
  size_ = 0;
  if (!entries_) return LabelBuild::kNoMemory;
  for (int i = 0; i < block.Lines(); ++i) {
    const char* line = block.Slot(i);
    const char* colon = std::strchr(line, ':');
    if (!colon) continue;
    // Names longer than the field keep their first 10 characters, for the
    // duplicate check and the lookup alike.
    char name[kLabelSize];
    std::size_t n = static_cast<std::size_t>(colon - line);
    if (n > kLabelSize - 1) n = kLabelSize - 1;
    std::memcpy(name, line, n);
    name[n] = '\0';
    if (IsDuplicateLabel(name, size_)) return LabelBuild::kDuplicate;
    entries_[size_].nLine = static_cast<std::int16_t>(i);
    std::memcpy(entries_[size_].szLabel, name, n + 1);
    ++size_;
  }
  entries_[size_] = LabelEntry{};  // the ending entry: -1 and an empty name
  ++size_;
  return LabelBuild::kComplete;
}

bool LabelTable::IsDuplicateLabel(const char* name, std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i)
    if (std::strcmp(entries_[i].szLabel, name) == 0) return true;
  return false;
}

int LabelTable::FindLabel(const char* arguments) const {
  char token[kLabelTokenSize + 1];
  TakeLabelToken(arguments, token);
  token[kLabelSize - 1] = '\0';
  for (std::size_t i = 0; i < size_ && entries_[i].nLine != -1; ++i)
    if (EqualIgnoringCase(entries_[i].szLabel, token)) return entries_[i].nLine - 1;
  return kLabelNotFound;
}

std::size_t TakeLabelToken(const char* arguments, char token[kLabelTokenSize + 1]) {
  const char* p = arguments;
  while (*p == ' ') ++p;
  std::size_t n = 0;
  while (n < kLabelTokenSize && p[n] != '\0' && p[n] != ' ') {
    token[n] = p[n];
    ++n;
  }
  token[n] = '\0';
  return n;
}

}  // namespace runner
