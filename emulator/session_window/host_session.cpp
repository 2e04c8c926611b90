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

std::uint16_t HostSession::SetParameters(const std::string& options) {
  std::string data = options;
  return Call(hllapi::kSetSessionParameters, data.data(), static_cast<std::uint16_t>(data.size()));
}

std::uint16_t HostSession::SetCursor(int pos) {
  std::uint16_t function = hllapi::kSetCursor, length = 0;
  std::uint16_t returnCode = static_cast<std::uint16_t>(pos + 1);
  char none[1] = "";
  entry_(&function, none, &length, &returnCode);
  return returnCode;
}

TerminalScreen HostSession::Screen() {
  if (!connected_) {
    TerminalScreen blank = MakeTerminalScreen(std::string(kRows * kColumns, ' '), std::string(kRows * kColumns, ' '), kColumns);
    blank.oia = "  Not connected";
    return blank;
  }
  // The session's size, then the screen twice: the cells where the copy
  // with attributes differs are the attribute cells.
  char status[hllapi::kSessionStatusSize + 1] = {};
  int rows = kRows, columns = kColumns;
  if (Call(hllapi::kQuerySessionStatus, status, hllapi::kSessionStatusSize) == hllapi::kOk) {
    auto get16 = [&](int at) { return static_cast<unsigned char>(status[at]) | static_cast<unsigned char>(status[at + 1]) << 8; };
    if (get16(11) > 0 && get16(13) > 0 && get16(11) * get16(13) <= 16384) {
      rows = get16(11);
      columns = get16(13);
    }
  }
  const std::uint16_t size = static_cast<std::uint16_t>(rows * columns);
  std::string plain(size, ' '), marked(size, ' ');
  std::uint16_t rc = Call(hllapi::kCopyPresentationSpace, plain.data(), size);
  SetParameters("ATTRB");
  Call(hllapi::kCopyPresentationSpace, marked.data(), size);
  SetParameters("NOATTRB");
  TerminalScreen screen = MakeTerminalScreen(plain, marked, columns);
  std::uint16_t length = 0;
  {
    std::uint16_t function = hllapi::kQueryCursorLocation, where = 0;
    char none[1] = "";
    entry_(&function, none, &length, &where);
    if (where == hllapi::kOk && length >= 1) screen.cursor = length - 1;
  }
  std::string oia(hllapi::kOiaSize, '\0');
  Call(hllapi::kCopyOia, oia.data(), hllapi::kOiaSize);
  screen.oia = oia.substr(hllapi::kOiaImage, 80);
  for (char& c : screen.oia)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  screen.connected = rc != hllapi::kNotConnected;
  screen.locked = rc == hllapi::kBusy || rc == hllapi::kInputInhibited;
  if (!screen.connected) screen.oia = "  Not connected";
  return screen;
}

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
