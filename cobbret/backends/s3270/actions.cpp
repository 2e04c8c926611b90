/*
 * Translates between the library's single-byte text and the action language and screen dumps of
 * s3270, which use UTF-8. Outgoing text and keys become action strings, encoded byte by byte.
 * Incoming lines are decoded to one byte per cell, and a result is given only if the cell count is
 * exactly the one expected, because callers address the screen by position. The functions keep no
 * state between calls.
 */
#include "actions.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace cobbret::s3270 {
namespace {

using A = KeyAction;

struct KeyActionRow {
  KeyAction action;
  const char* name;  // the s3270 action; PF and PA take the key's number
};

// Searched by action, so the order of rows does not matter. A key without a row yields an empty
// action, which S3270Backend::SendKeys leaves out of its line.
constexpr std::array kKeyActions = {
    KeyActionRow{A::kEnter, "Enter"},         KeyActionRow{A::kClear, "Clear"},
    KeyActionRow{A::kPf, "PF"},               KeyActionRow{A::kPa, "PA"},
    KeyActionRow{A::kSysReq, "SysReq"},       KeyActionRow{A::kAttn, "Attn"},
    KeyActionRow{A::kCursorSelect, "CursorSelect"},
    KeyActionRow{A::kTab, "Tab"},             KeyActionRow{A::kBacktab, "BackTab"},
    KeyActionRow{A::kHome, "Home"},           KeyActionRow{A::kNewline, "Newline"},
    KeyActionRow{A::kUp, "Up"},               KeyActionRow{A::kDown, "Down"},
    KeyActionRow{A::kLeft, "Left"},           KeyActionRow{A::kRight, "Right"},
    KeyActionRow{A::kBackspace, "BackSpace"}, KeyActionRow{A::kDelete, "Delete"},
    KeyActionRow{A::kEraseEof, "EraseEOF"},   KeyActionRow{A::kEraseInput, "EraseInput"},
    KeyActionRow{A::kInsert, "ToggleInsert"}, KeyActionRow{A::kDup, "Dup"},
    KeyActionRow{A::kFieldMark, "FieldMark"}, KeyActionRow{A::kReset, "Reset"},
};

// A byte of the script's single-byte text as UTF-8, s3270's local
// character set here.
void AppendUtf8(std::string& out, unsigned char c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // Two bytes are enough for 0x80 to 0xFF: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
    // 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character at the start of UTF-8 text (s3270's local character set
// here) as one byte of the library's text, characters beyond Latin-1 as
// '?'; and the number of bytes it took.
std::pair<char, std::size_t> Latin1Character(std::string_view utf8) {
  // The text must not be empty, as the first byte is read without a check.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return {static_cast<char>(lead), 1};
  // The lead byte tells the length. A stray continuation byte (0x80 to 0xBF) counts as one byte
  // and comes out as '?'.
  std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence that is cut short or broken uses up only the bytes before the break, so decoding
  // resumes at the byte that did not fit. At least one byte is taken, which keeps callers' loops
  // moving.
  for (std::size_t i = 1; i < n; ++i)
    if (i >= utf8.size() || (byte(i) & 0xC0) != 0x80) return {'?', i};
  if (n != 2) return {'?', n};
  // C3 A9 gives 3 << 6 | 0x29 = 0xE9 and fits in a byte; C4 80 gives 0x100 and becomes '?'.
  unsigned code = (lead & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
  return {code < 0x100 ? static_cast<char>(code) : '?', 2};
}

// One cell of ReadBuffer(Ascii): the hexadecimal bytes of a character in
// UTF-8, taken back to one byte.
std::optional<char> CellCharacter(std::string_view hex) {
  // Eight digits are four bytes, the longest UTF-8 sequence and the size of the array below.
  if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 8) return std::nullopt;
  char bytes[4];
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // from_chars stops without an error at the first non-digit, so "4x" is caught only by checking
    // where it ended.
    if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    bytes[i / 2] = static_cast<char>(value);
  }
  std::string_view utf8(bytes, hex.size() / 2);
  auto [c, taken] = Latin1Character(utf8);
  // A cell must yield exactly one byte; if its bytes hold more than one character, '?' stands for
  // them all.
  return taken == utf8.size() ? c : '?';
}

}  // namespace

std::string TypeActions(std::string_view text) {
  std::string out;
  // Tells whether a String(" is still unclosed. The text a"b\c becomes String("a\"b") Key(0x5c)
  // String("c"): the quote is escaped in place, while the backslash closes the string and the next
  // character opens a new one.
  bool open = false;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\\') {
      if (open) out += "\") ";
      open = false;
      out += "Key(0x5c) ";
      continue;
    }
    if (!open) out += "String(\"";
    open = true;
    if (c == '"') out += '\\';
    AppendUtf8(out, c);
  }
  if (open) out += "\") ";
  // Each action ends with a blank as separator; the last one is dropped. Empty text gives no
  // action at all.
  if (!out.empty()) out.pop_back();
  return out;
}

std::optional<std::string> QuotedArgument(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') return std::nullopt;
    AppendUtf8(out, c);
  }
  return out + "\"";
}

std::string KeyActionText(const KeyRow& key) {
  for (const KeyActionRow& row : kKeyActions) {
    if (row.action != key.action) continue;
    if (key.action == A::kPf || key.action == A::kPa) return std::string(row.name) + "(" + std::to_string(key.number) + ")";
    return std::string(row.name) + "()";
  }
  return "";
}

// Works in two passes: the first turns the tokens into cells and checks their form and number, the
// second writes the visible ones. They are separate because whether the first cells are hidden
// depends on the last attribute of the screen.
std::optional<std::string> ScreenFromBuffer(const std::vector<std::string>& lines, int rows, int columns,
                                            bool withAttributes) {
  if (static_cast<int>(lines.size()) != rows) return std::nullopt;
  struct Cell {
    bool isAttribute;
    std::uint8_t attribute;  // with the two graphic bits, as copied out
    char ch;
  };
  std::vector<Cell> cells;
  cells.reserve(static_cast<std::size_t>(rows * columns));
  for (const std::string& line : lines) {
    std::string_view rest = line;
    std::size_t rowStart = cells.size();
    while (!rest.empty()) {
      std::size_t space = rest.find(' ');
      std::string_view token = rest.substr(0, space);
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
      // Empty tokens come from leading, trailing or doubled blanks.
      if (token.empty() || token.rfind("SA(", 0) == 0) continue;  // character attributes: no cell
      if (token.rfind("SF(", 0) == 0) {
        // SF(c0=XX[,...]): the field attribute byte.
        std::size_t at = token.find("c0=");
        unsigned value = 0;
        if (at == std::string_view::npos || at + 5 > token.size()) return std::nullopt;
        auto [end, error] = std::from_chars(token.data() + at + 3, token.data() + at + 5, value, 16);
        if (error != std::errc() || end != token.data() + at + 5) return std::nullopt;
        // The low six bits are kept and the top two set: c0=60 becomes 0xE0, and c0=6c becomes
        // 0xEC, whose 0x0C bits mark a non-display field.
        cells.push_back(Cell{true, static_cast<std::uint8_t>((value & 0x3F) | 0xC0), 0});
      } else {
        std::optional<char> c = CellCharacter(token);
        if (!c) return std::nullopt;
        cells.push_back(Cell{false, 0, *c});
      }
    }
    // Checked row by row, since one cell too many or too few would shift all that follow, even if
    // a later row made up the total.
    if (cells.size() - rowStart != static_cast<std::size_t>(columns)) return std::nullopt;
  }
  // Fields wrap from the last cell to the first: the cells before the
  // first attribute belong to the last field.
  auto isHidden = [](std::uint8_t attribute) { return (attribute & 0x0C) == 0x0C; };
  bool hidden = false;
  // Searching backwards finds the last attribute first. A screen without attributes leaves hidden
  // false and is shown whole.
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
    if (it->isAttribute) {
      hidden = isHidden(it->attribute);
      break;
    }
  }
  std::string screen(cells.size(), ' ');
  for (std::size_t p = 0; p < cells.size(); ++p) {
    const Cell& cell = cells[p];
    if (cell.isAttribute) {
      // Holds for the cells that follow, up to the next attribute. Nulls and hidden characters are
      // not written and keep the blank the string was filled with.
      hidden = isHidden(cell.attribute);
      if (withAttributes) screen[p] = static_cast<char>(cell.attribute);
    } else if (cell.ch && !hidden) {
      screen[p] = cell.ch;
    }
  }
  return screen;
}

std::optional<std::string> TextFromAscii(const std::vector<std::string>& lines, std::size_t cells) {
  std::string text;
  text.reserve(cells);
  for (std::string_view line : lines) {
    // Allows one character beyond the wanted count, so that surplus text fails the size check
    // below without being decoded to its end: for 3 cells the loop stops at 4.
    while (!line.empty() && text.size() <= cells) {
      auto [c, taken] = Latin1Character(line);
      text += c ? c : ' ';
      line.remove_prefix(taken);
    }
  }
  if (text.size() != cells) return std::nullopt;
  return text;
}

}  // namespace cobbret::s3270
