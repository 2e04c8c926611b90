// The current script and the blocks of one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace runner {

// One line of the command block: the text and its NUL.
constexpr std::size_t kSlotSize = 255;
// The longest line the reader keeps.
constexpr int kMaxLineLength = 253;
// Line counters are 16-bit signed, so a block holds at most this many lines.
constexpr int kMaxBlockLines = 32767;

constexpr std::size_t kDirSize = 255;
constexpr std::size_t kNameSize = 13;

// Names the current script for the runner, the editor and the recorder.
struct ScriptRecord {
  std::uint16_t nFileLines = 0;
  std::uint16_t nBlockLines = 0;
  char szDir[kDirSize] = "";     // ends with the path separator
  char szName[kNameSize] = "";   // 8.3 name
  std::uint16_t fChanged = 0;    // the editor's unsaved-changes flag

  // Makes the file at path the current script: szDir takes the path up to
  // its last separator ('\\' or '/') and that separator, szName the rest. A
  // name longer than an 8.3 name keeps its head in szDir, so szDir followed
  // by szName is always the path. False, and the record unchanged, when the
  // path names no file (empty, or ending with a separator) or its directory
  // part does not fit szDir.
  bool SetPath(std::string_view path);
  // The current script's full path: szDir followed by szName.
  std::string Path() const { return std::string(szDir) + szName; }
};

// nBlockLines slots of kSlotSize bytes, zero-filled; slot i holds line i.
class CommandBlock {
 public:
  // Null when the memory cannot be had or lines is outside 0..kMaxBlockLines.
  static std::unique_ptr<CommandBlock> Allocate(int lines);

  int Lines() const { return lines_; }
  char* Slot(int i) { return slots_.get() + static_cast<std::size_t>(i) * kSlotSize; }
  const char* Slot(int i) const { return slots_.get() + static_cast<std::size_t>(i) * kSlotSize; }
  // Copies text into slot i, cut to kSlotSize - 1 characters.
  void SetLine(int i, const char* text);

 private:
  CommandBlock(std::unique_ptr<char[]> slots, int lines) : slots_(std::move(slots)), lines_(lines) {}
  std::unique_ptr<char[]> slots_;
  int lines_;
};

constexpr std::size_t kLabelSize = 11;  // 10 characters and a NUL

struct LabelEntry {
  std::int16_t nLine = -1;  // -1 in the entry that ends the table
  char szLabel[kLabelSize] = "";
};

}  // namespace runner
