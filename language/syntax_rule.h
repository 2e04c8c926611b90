// The runner's syntax rule: whether a command's arguments parse in the form
// that command needs. The interpreter refuses a line by it before running
// anything, and the script check reports by it, so the two agree.
#pragma once

#include <cstdint>

namespace runner {

struct IfCondition;

// connect, sendkey, setparms and search need a quoted text; copystrg a
// count and a position; if its condition; display one of its forms. Other
// commands take whatever follows them (a goto's label is looked up when it
// runs). columns is the screen width that a cursor position is read with.
// With condition, an if line's condition is left there, so that the caller
// need not read it a second time.
bool ArgumentsParse(std::int16_t code, const char* arguments, std::int16_t columns,
                    IfCondition* condition = nullptr);

}  // namespace runner
