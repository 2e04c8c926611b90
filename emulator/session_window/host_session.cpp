/*
 * Talks to a host session through an HLLAPI entry point, with Call as the one path for every
 * request. Connect's result decides connected_, which in turn decides whether the screen is
 * fetched and whether the destructor disconnects.
 */
#include "host_session.h"

#include <vector>

namespace session_window {

HostSession::~HostSession() {
  if (connected_) Call(hllapi::kDisconnect, nullptr, 0);
}

std::uint16_t HostSession::Call(std::uint16_t function, char* data, std::uint16_t length) {
  std::uint16_t returnCode = 0;
  char none[1] = "";
  entry_(&function, data ? data : none, &length, &returnCode);
  return returnCode;
}

std::uint16_t HostSession::Connect(char shortName) {
  char name[2] = {shortName, '\0'};
  std::uint16_t rc = Call(hllapi::kConnect, name, 1);
  // Busy and input inhibited describe the keyboard of a session that is there, so they count as
  // connected too.
  connected_ = rc == hllapi::kOk || rc == hllapi::kBusy || rc == hllapi::kInputInhibited;
  return rc;
}

std::uint16_t HostSession::SendKeys(const std::string& keys) {
  // The entry point takes writable memory, hence the copy; the added null is not counted in the
  // length.
  std::vector<char> data(keys.begin(), keys.end());
  data.push_back('\0');
  return Call(hllapi::kSendKey, data.data(), static_cast<std::uint16_t>(keys.size()));
}

std::uint16_t HostSession::WaitForHost() { return Call(hllapi::kWait, nullptr, 0); }

std::string HostSession::ScreenText() {
  std::string screen(kRows * kColumns, ' ');
  if (connected_) Call(hllapi::kCopyPresentationSpace, screen.data(), static_cast<std::uint16_t>(screen.size()));
  std::string text;
  text.reserve(screen.size() + 2 * kRows);
  for (int row = 0; row < kRows; ++row) {
    if (row > 0) text += "\r\n";
    for (int column = 0; column < kColumns; ++column) {
      unsigned char c = static_cast<unsigned char>(screen[row * kColumns + column]);
      // Nulls and other control bytes become blanks, one for one, so the columns stay aligned.
      text += c >= 0x20 && c != 0x7F ? static_cast<char>(c) : ' ';
    }
  }
  return text;
}

}  // namespace session_window
