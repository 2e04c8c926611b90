#include "pc_keys.h"

#include <array>

namespace session_window {
namespace {

struct PcKey {
  WPARAM virtualKey;
  char plain;    // mnemonic without Shift
  char shifted;  // mnemonic with Shift
};

// As on PC 3270 emulators: Shift+Enter is Newline, Page Up and Page Down
// scroll as PF7 and PF8 do on the hosts, Pause clears, Esc resets, End
// erases to the field's end.
constexpr std::array kPcKeys = {
    PcKey{VK_RETURN, 'E', 'N'},  PcKey{VK_TAB, 'T', 'B'},     PcKey{VK_BACK, '<', '<'},
    PcKey{VK_HOME, '0', '0'},    PcKey{VK_END, 'F', 'F'},     PcKey{VK_INSERT, 'I', 'I'},
    PcKey{VK_DELETE, 'D', 'D'},  PcKey{VK_UP, 'U', 'U'},      PcKey{VK_DOWN, 'V', 'V'},
    PcKey{VK_LEFT, 'L', 'L'},    PcKey{VK_RIGHT, 'Z', 'Z'},   PcKey{VK_ESCAPE, 'R', 'R'},
    PcKey{VK_PRIOR, '7', '7'},   PcKey{VK_NEXT, '8', '8'},    PcKey{VK_PAUSE, 'C', 'C'},
    // PF1 to PF12 on F1 to F12, PF13 to PF24 with Shift.
    PcKey{VK_F1, '1', 'd'},      PcKey{VK_F2, '2', 'e'},      PcKey{VK_F3, '3', 'f'},
    PcKey{VK_F4, '4', 'g'},      PcKey{VK_F5, '5', 'h'},      PcKey{VK_F6, '6', 'i'},
    PcKey{VK_F7, '7', 'j'},      PcKey{VK_F8, '8', 'k'},      PcKey{VK_F9, '9', 'l'},
    PcKey{VK_F10, 'a', 'm'},     PcKey{VK_F11, 'b', 'n'},     PcKey{VK_F12, 'c', 'o'},
};

constexpr char kMenuKeys[] = {
    'C', 'x', 'y', 'z', ')', '%', '&', 'F', '-', 'R', 'N', '(', '*', '=', '>', ':', 'P', ';',
    'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
};

}  // namespace

char MnemonicForKeyDown(WPARAM virtualKey, bool shift) {
  for (const PcKey& key : kPcKeys)
    if (key.virtualKey == virtualKey) return shift ? key.shifted : key.plain;
  return 0;
}

std::span<const char> MenuKeys() { return kMenuKeys; }

}  // namespace session_window
