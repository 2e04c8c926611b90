// The host file: where a running session host tells the programs of its
// user how to reach it. It lives in a folder of that user's alone and
// only that user may read it, so the secret it holds, which the host asks
// of every program that connects, keeps every other user out.
//
//   cobbret-host 1
//   port=PORT
//   token=32 HEX DIGITS
//
// The folder is COBBRET_HOST_DIR when set (a Unix path is reached through
// drive Z: under Wine), else ~/.cobbret (under Wine: the Unix home's,
// which Wine names in WINEHOMEDIR, so that native programs and Win32
// programs under Wine meet the same host), else the user's local
// application data folder under Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cobbret::host {

struct HostAddress {
  std::uint16_t port = 0;
  std::string token;
};

std::string FormatHostFile(const HostAddress& address);
// Nothing when the text is not a host file.
std::optional<HostAddress> ParseHostFile(std::string_view text);
// A fresh secret: 16 random bytes as 32 hex digits; empty when the system
// gives no random bytes.
std::string RandomToken();

// The host file's name in the host folder.
constexpr char kHostFileName[] = "host";

// --- What the operating system provides (posix/ and win32/) ---------------

// The full path of the host file.
std::string HostFilePath();
// Writes text as path in one piece (a new file renamed into place), the
// file and its folder readable by this user alone; false with the reason.
bool WritePrivateFile(const std::string& path, std::string_view text, std::string* error);
// The file's text, or nothing when it cannot be read or is larger than
// a host file can be.
std::optional<std::string> ReadHostFile(const std::string& path);
void RemoveHostFile(const std::string& path);
// The system's random bytes (posix/ and win32/); false when it has none.
bool RandomBytes(unsigned char* bytes, std::size_t count);

}  // namespace cobbret::host
