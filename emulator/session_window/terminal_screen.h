// The screen as the terminal window draws it: each cell's character and
// how it looks (protected text, input field, bright, hidden), the cursor
// and the operator information area, made from what the window reads
// through HLLAPI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace session_window {

enum class CellLook : std::uint8_t {
  kAttribute,        // a field attribute's cell: shown blank
  kProtected,        // protected text
  kProtectedBright,  // intensified protected text
  kInput,            // an input field
  kInputBright,      // an intensified input field
  kHidden,           // a non-display field: nothing shows
};

struct TerminalScreen {
  int rows = 24;
  int columns = 80;
  std::string text;  // rows x columns characters as shown (nothing printable: a blank)
  std::vector<CellLook> looks;
  int cursor = 0;    // 0-based cell
  std::string oia;   // the status line's characters
  bool connected = false;
  bool locked = false;  // the keyboard is locked

  // The rows split by CR LF, as the window's text.
  std::string Rows() const;
  // The characters of the cells from (row1, column1) to (row2, column2),
  // 0-based and inclusive, one line each, ended by CR LF but the last.
  std::string Block(int row1, int column1, int row2, int column2) const;
};

// plain is a copy of the presentation space without attributes, marked
// the same copy with them (attribute cells hold the attribute byte); the
// cells where the two differ are the attribute cells.
TerminalScreen MakeTerminalScreen(const std::string& plain, const std::string& marked, int columns);

}  // namespace session_window
