/*
 * Keeps the cells of a screen and works out its fields from them. Field bounds are not stored:
 * each query scans for attribute cells, wrapping round the screen's end. SetAttribute switches
 * formatted_ on and Clear switches it off; while it is off, the field searches give -1 and typing
 * is allowed anywhere.
 */
#include "presentation_space.h"

namespace cobbret {

void PresentationSpace::Clear() {
  cells_.fill(Cell{});
  formatted_ = false;
  cursor = 0;
}

void PresentationSpace::SetAttribute(int pos, std::uint8_t attribute) {
  Cell& cell = (*this)[pos];
  // The whole cell is replaced, so a character that stood there is lost.
  cell = Cell{0, true, attribute};
  formatted_ = true;
}

void PresentationSpace::Write(int pos, std::string_view text) {
  for (char c : text) {
    if (pos >= kScreenSize || cells_[pos].isAttribute) break;
    cells_[pos++].ch = c;
  }
}

int PresentationSpace::FieldOf(int pos) const {
  if (!formatted_) return -1;
  for (int i = 0; i < kScreenSize; ++i) {
    int p = Wrap(pos - i);
    if (cells_[p].isAttribute) return p;
  }
  return -1;
}

// Needs at least one attribute cell on the screen, or the scan never ends. A lone field counts
// 1919 cells, as the scan comes back to its own attribute.
int PresentationSpace::FieldLength(int fa) const {
  int n = 0;
  for (int p = Wrap(fa + 1); !cells_[p].isAttribute; p = Wrap(p + 1)) ++n;
  return n;
}

std::string PresentationSpace::FieldText(int fa) const {
  std::string text;
  int n = FieldLength(fa);
  for (int i = 0; i < n; ++i) {
    char c = cells_[Wrap(fa + 1 + i)].ch;
    text += c ? c : ' ';
  }
  // Trailing blanks and empty cells carry no data.
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void PresentationSpace::SetFieldText(int fa, std::string_view text) {
  int n = FieldLength(fa);
  // Text longer than the field is cut, and cells beyond a shorter text become NUL, so nothing of
  // the old content remains.
  for (int i = 0; i < n; ++i)
    cells_[Wrap(fa + 1 + i)].ch = i < static_cast<int>(text.size()) ? text[i] : 0;
}

bool PresentationSpace::IsInput(int pos) const {
  if (!formatted_) return true;
  if ((*this)[pos].isAttribute) return false;
  return !((*this)[FieldOf(pos)].attribute & attr::kProtected);
}

int PresentationSpace::NextInputField(int pos) const {
  if (!formatted_) return -1;
  // The last step returns to pos itself.
  for (int i = 1; i <= kScreenSize; ++i) {
    int p = Wrap(pos + i);
    const Cell& cell = cells_[p];
    if (cell.isAttribute && !(cell.attribute & attr::kProtected) && !cells_[Wrap(p + 1)].isAttribute)
      return Wrap(p + 1);
  }
  return -1;
}

int PresentationSpace::PreviousInputField(int pos) const {
  if (!formatted_) return -1;
  // Start from the attribute before pos so that a cursor inside a field
  // does not find that same field.
  for (int i = 2; i <= kScreenSize + 1; ++i) {
    int p = Wrap(pos - i);
    const Cell& cell = cells_[p];
    if (cell.isAttribute && !(cell.attribute & attr::kProtected) && !cells_[Wrap(p + 1)].isAttribute)
      return Wrap(p + 1);
  }
  return -1;
}

std::string PresentationSpace::Text(bool withAttributes) const {
  std::string text(kScreenSize, ' ');
  auto isHidden = [](const Cell& a) { return (a.attribute & attr::kDisplayMask) == attr::kNonDisplay; };
  // The field over the first cell may start near the screen's end, so its hidden state is needed
  // before the loop.
  int first = FieldOf(0);
  bool hidden = first >= 0 && isHidden(cells_[first]);
  for (int p = 0; p < kScreenSize; ++p) {
    const Cell& cell = cells_[p];
    if (cell.isAttribute) {
      hidden = isHidden(cell);
      if (withAttributes) text[p] = static_cast<char>(cell.attribute | attr::kGraphic);
    } else if (cell.ch && !hidden) {
      text[p] = cell.ch;
    }
  }
  return text;
}

}  // namespace cobbret
