/*
 * Writes and reads the text of the host file and makes the token it carries. The parser accepts
 * what the formatter writes: the fixed first line, then port and token, both required but in
 * either order. One line it does not know makes it refuse the whole text.
 */
#include "host/host_file.h"

#include <charconv>

namespace cobbret::host {
namespace {

constexpr std::string_view kFirstLine = "cobbret-host 1";
constexpr std::size_t kTokenDigits = 32;

bool IsHex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string FormatHostFile(const HostAddress& address) {
  return std::string(kFirstLine) + "\nport=" + std::to_string(address.port) + "\ntoken=" + address.token + "\n";
}

std::optional<HostAddress> ParseHostFile(std::string_view text) {
  HostAddress address;
  bool first = true, havePort = false, haveToken = false;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos: the line has then taken all that was left, and
    // emptying text ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kFirstLine) return std::nullopt;
      first = false;
    } else if (line.starts_with("port=")) {
      std::string_view digits = line.substr(5);
      unsigned port = 0;
      auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
      // The number must fill the rest of the line: 80x leaves last short of the end and is
      // refused, as are 0 and 65536.
      if (error != std::errc() || last != digits.data() + digits.size() || port == 0 || port > 65535)
        return std::nullopt;
      address.port = static_cast<std::uint16_t>(port);
      havePort = true;
    } else if (line.starts_with("token=")) {
      address.token = std::string(line.substr(6));
      // Letters count in lower case alone, which is how RandomToken writes them.
      if (address.token.size() != kTokenDigits || !IsHex(address.token)) return std::nullopt;
      haveToken = true;
    } else if (!line.empty()) {
      return std::nullopt;
    }
  }
  if (!havePort || !haveToken) return std::nullopt;
  return address;
}

std::string RandomToken() {
  unsigned char bytes[kTokenDigits / 2];
  if (!RandomBytes(bytes, sizeof bytes)) return "";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    // The high half goes first: byte 0x3f becomes 3f.
    token += kDigits[b >> 4];
    token += kDigits[b & 15];
  }
  return token;
}

}  // namespace cobbret::host
