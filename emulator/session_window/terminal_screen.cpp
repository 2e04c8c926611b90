#include "terminal_screen.h"

#include <algorithm>

#include "presentation_space.h"

namespace session_window {
namespace {

CellLook LookOf(std::uint8_t attribute) {
  const bool isProtected = attribute & cobbret::attr::kProtected;
  switch (attribute & cobbret::attr::kDisplayMask) {
    case cobbret::attr::kNonDisplay: return CellLook::kHidden;
    case cobbret::attr::kIntensified: return isProtected ? CellLook::kProtectedBright : CellLook::kInputBright;
    default: return isProtected ? CellLook::kProtected : CellLook::kInput;
  }
}

char Shown(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x20 && u != 0x7F ? c : ' ';
}

}  // namespace

TerminalScreen MakeTerminalScreen(const std::string& plain, const std::string& marked, int columns) {
  TerminalScreen screen;
  const std::size_t size = std::min(plain.size(), marked.size());
  screen.columns = columns > 0 ? columns : 80;
  screen.rows = static_cast<int>(size) / screen.columns;
  screen.text.resize(size);
  screen.looks.assign(size, CellLook::kInput);
  auto isAttribute = [&](std::size_t p) { return plain[p] != marked[p]; };
  // The cells before the first attribute belong to the screen's last field.
  std::size_t last = size;
  for (std::size_t p = size; p-- > 0;)
    if (isAttribute(p)) {
      last = p;
      break;
    }
  // No attribute at all: an unformatted screen, where anything may be typed.
  CellLook look = last < size ? LookOf(static_cast<std::uint8_t>(marked[last])) : CellLook::kInput;
  for (std::size_t p = 0; p < size; ++p) {
    if (isAttribute(p)) {
      look = LookOf(static_cast<std::uint8_t>(marked[p]));
      screen.looks[p] = CellLook::kAttribute;
      screen.text[p] = ' ';
      continue;
    }
    screen.looks[p] = look;
    screen.text[p] = Shown(plain[p]);
  }
  return screen;
}

std::string TerminalScreen::Rows() const { return Block(0, 0, rows - 1, columns - 1); }

std::string TerminalScreen::Block(int row1, int column1, int row2, int column2) const {
  std::string out;
  for (int row = std::max(row1, 0); row <= std::min(row2, rows - 1); ++row) {
    if (!out.empty() || row > std::max(row1, 0)) out += "\r\n";
    int from = std::max(column1, 0), to = std::min(column2, columns - 1);
    if (to >= from) out += text.substr(static_cast<std::size_t>(row * columns + from), static_cast<std::size_t>(to - from + 1));
  }
  return out;
}

}  // namespace session_window
