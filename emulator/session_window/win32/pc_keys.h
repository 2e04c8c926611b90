// The special keys of a PC keyboard in the session window, and the keys a
// PC keyboard lacks, which the window's Keys menu offers.
#pragma once

#include <windows.h>

#include <span>

namespace session_window {

// The mnemonic of the host key that a key-down stands for, or 0.
char MnemonicForKeyDown(WPARAM virtualKey, bool shift);

// The Keys menu, in menu order: mnemonics of keys no PC key stands for
// (and the PF keys above PF12 for keyboards without Shift at hand).
std::span<const char> MenuKeys();

}  // namespace session_window
