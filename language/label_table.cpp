/*
 * Maps label names to the indices of the lines that define them. Build fills entries_ in line
 * order together with index_, a hash table of entry numbers, and FindLabel probes that index with
 * a label token. Both hash the name folded to lower case, so spellings that differ only in case
 * share a probe run: Build compares them exactly and keeps both, while FindLabel takes the one
 * defined first. Build has to come before FindLabel, which otherwise finds nothing.
 */
#include "label_table.h"

#include <cstring>
#include <new>

#include "line_splitter.h"

namespace runner {
namespace {

// Whether name, folded to lower case, equals folded (lower case already).
bool EqualsFolded(const char* name, const char* folded) {
  for (; *name && *folded; ++name, ++folded)
    if (LowerAscii(*name) != *folded) return false;
  return *name == *folded;
}

// Cutting the token to the length of the stored names lets a longer one still match its label.
void Fold(const char* name, char folded[kLabelSize]) {
  std::size_t n = 0;
  for (; n < kLabelSize - 1 && name[n]; ++n) folded[n] = LowerAscii(name[n]);
  folded[n] = '\0';
}

}  // namespace

bool LabelNameOf(const char* line, std::string_view* name) {
  const char* colon = std::strchr(line, ':');
  if (!colon) return false;
  *name = std::string_view(line, static_cast<std::size_t>(colon - line));
  return true;
}

LabelBuild LabelTable::Build(const CommandBlock& block, std::vector<DuplicateLabel>* duplicates) {
  std::size_t withColon = 0;
  for (int i = 0; i < block.Lines(); ++i)
    if (std::strchr(block.Slot(i), ':')) ++withColon;

  // At most half the slots in use keeps the probe runs short.
  std::size_t slots = 2;
  while (slots < 2 * (withColon + 1)) slots *= 2;
  entries_.reset(new (std::nothrow) LabelEntry[withColon + 1]);
  index_.reset(new (std::nothrow) std::uint16_t[slots]());
  // A power of two lets the mask replace a modulo: three lines with a colon give 8 slots and mask
  // 7. Some slots always stay free, which is what ends a probe run.
  mask_ = slots - 1;
  size_ = 0;
  if (!entries_ || !index_) {
    entries_.reset();
    index_.reset();
    return LabelBuild::kNoMemory;
  }
  bool duplicate = false;
  for (int i = 0; i < block.Lines(); ++i) {
    const char* line = block.Slot(i);
    std::string_view whole;
    if (!LabelNameOf(line, &whole)) continue;
    // Names longer than the field keep their first 10 characters, for the
    // duplicate check and the lookup alike.
    char name[kLabelSize];
    std::size_t n = whole.size() < kLabelSize - 1 ? whole.size() : kLabelSize - 1;
    std::memcpy(name, line, n);
    name[n] = '\0';
    // An equal name folds to the same key, so it lies on this probe run.
    char folded[kLabelSize];
    Fold(name, folded);
    std::size_t slot = FirstSlot(folded);
    int first = -1;
    // Without a match the loop stops on a free slot, and that is where the new entry goes.
    for (; index_[slot] != 0 && first < 0; slot = NextSlot(slot))
      if (std::strcmp(entries_[index_[slot] - 1].szLabel, name) == 0) first = entries_[index_[slot] - 1].nLine;
    if (first >= 0) {
      if (!duplicates) return LabelBuild::kDuplicate;
      duplicates->push_back({i, first});
      duplicate = true;
      continue;
    }
    entries_[size_].nLine = static_cast<std::int16_t>(i);
    std::memcpy(entries_[size_].szLabel, name, n + 1);
    ++size_;
    // size_ has just been raised, so the first entry is stored as 1 and 0 keeps meaning free.
    index_[slot] = static_cast<std::uint16_t>(size_);
  }
  // It gets no slot in index_, so FindLabel never returns it.
  entries_[size_] = LabelEntry{};  // the ending entry: -1 and an empty name
  ++size_;
  return duplicate ? LabelBuild::kDuplicate : LabelBuild::kComplete;
}

bool LabelTable::IsDuplicateLabel(const char* name, std::size_t count) const {
  for (std::size_t i = 0; i < count; ++i)
    if (std::strcmp(entries_[i].szLabel, name) == 0) return true;
  return false;
}

std::size_t LabelTable::FirstSlot(const char* folded) const {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (; *folded; ++folded) hash = (hash ^ static_cast<unsigned char>(*folded)) * 16777619u;
  return hash & mask_;
}

int LabelTable::FindLabel(const char* arguments) const {
  if (!index_) return kLabelNotFound;
  char token[kLabelTokenSize + 1];
  TakeLabelToken(arguments, token);
  char folded[kLabelSize];
  Fold(token, folded);
  for (std::size_t slot = FirstSlot(folded); index_[slot] != 0; slot = NextSlot(slot)) {
    const LabelEntry& entry = entries_[index_[slot] - 1];
    // A label at line index 5 gives 4, and one at index 0 gives -1.
    if (EqualsFolded(entry.szLabel, folded)) return entry.nLine - 1;
  }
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
