// The host session the window shows, reached through the session
// library's HLLAPI entry point like any other program of the emulator.
#pragma once

#include <cstdint>
#include <string>

#include "cobbret_api.h"
#include "terminal_screen.h"

namespace session_window {

constexpr int kRows = 24;
constexpr int kColumns = 80;

class HostSession {
 public:
  explicit HostSession(HllapiEntryPoint entry) : entry_(entry) {}
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // HLLAPI return codes.
  std::uint16_t Connect(char shortName);
  std::uint16_t SendKeys(const std::string& keys);
  std::uint16_t WaitForHost();
  std::uint16_t SetParameters(const std::string& options);
  // Cursor to a 0-based cell.
  std::uint16_t SetCursor(int pos);
  bool Connected() const { return connected_; }

  // The screen with its fields, cursor and operator information area.
  TerminalScreen Screen();

  // The screen as rows of 80 characters, each row ended by CR LF except
  // the last; what is no printable character shows as a blank.
  std::string ScreenText();

 private:
  std::uint16_t Call(std::uint16_t function, char* data, std::uint16_t length);

  HllapiEntryPoint entry_;
  bool connected_ = false;
};

}  // namespace session_window
