// A 24 x 80 presentation space: character cells, field attributes in cells
// of their own, and the cursor. A field runs from its attribute cell to the
// next one, wrapping from the last cell to the first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cobbret {

constexpr int kRows = 24;
constexpr int kColumns = 80;
constexpr int kScreenSize = kRows * kColumns;
constexpr int kModel = 2;  // the 3270 model with 24 rows of 80 columns

// Field attribute bits, as in the 3270 data stream.
namespace attr {
constexpr std::uint8_t kProtected = 0x20;
constexpr std::uint8_t kNumeric = 0x10;
// Protected and numeric: the cursor skips such a field.
constexpr std::uint8_t kAutoskip = kProtected | kNumeric;
constexpr std::uint8_t kDisplayMask = 0x0C;
constexpr std::uint8_t kIntensified = 0x08;
constexpr std::uint8_t kNonDisplay = 0x0C;
constexpr std::uint8_t kModified = 0x01;
// The two high bits every attribute byte carries when it is copied out.
constexpr std::uint8_t kGraphic = 0xC0;
}  // namespace attr

struct Cell {
  char ch = 0;  // NUL: nothing written
  bool isAttribute = false;
  std::uint8_t attribute = 0;
};

// 0-based cell position of a 1-based row and column.
constexpr int At(int row, int column) { return (row - 1) * kColumns + (column - 1); }

class PresentationSpace {
 public:
  PresentationSpace() { Clear(); }

  // Every cell empty, no fields, cursor at the first cell.
  void Clear();
  void SetAttribute(int pos, std::uint8_t attribute);
  // Writes text from pos on, stopping before an attribute cell or the end.
  void Write(int pos, std::string_view text);

  const Cell& operator[](int pos) const { return cells_[Wrap(pos)]; }
  Cell& operator[](int pos) { return cells_[Wrap(pos)]; }

  bool Formatted() const { return formatted_; }
  // The attribute cell of the field that holds pos; -1 when unformatted.
  int FieldOf(int pos) const;
  // First and last character cells of the field whose attribute is at fa
  // (last < first when the field is empty).
  int FieldFirst(int fa) const { return Wrap(fa + 1); }
  int FieldLength(int fa) const;
  std::string FieldText(int fa) const;
  void SetFieldText(int fa, std::string_view text);
  // Whether the operator may type at pos.
  bool IsInput(int pos) const;
  // First character cell of the next unprotected, non-empty field after pos
  // (wrapping); -1 when there is none.
  int NextInputField(int pos) const;
  // Likewise for the field before the one at pos.
  int PreviousInputField(int pos) const;

  // What a program copies out: attribute cells as blanks (or as their
  // attribute byte with withAttributes), empty cells and the contents of
  // non-display fields as blanks.
  std::string Text(bool withAttributes) const;

  int cursor = 0;

  static int Wrap(int pos) { return ((pos % kScreenSize) + kScreenSize) % kScreenSize; }

 private:
  std::array<Cell, kScreenSize> cells_;
  bool formatted_ = false;
};

}  // namespace cobbret
