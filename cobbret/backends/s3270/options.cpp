/*
 * Parses an s3270 session entry into Options, one blank-separated KEY=VALUE word at a time. Each
 * value is checked as it is read, and the first unusable word ends the parse with an error that
 * quotes it. S3270Backend::Open relies on these checks when it builds its Connect action.
 */
#include "options.h"

#include <charconv>

#include "actions.h"

namespace cobbret::s3270 {
namespace {

bool Integer(std::string_view text, long low, long high, long* out) {
  // The whole text must be the number: "60s" stops early and is refused, as are empty text and a
  // leading plus sign. A number out of range is still stored in *out, so the result must be
  // checked before using it.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return error == std::errc() && end == text.data() + text.size() && *out >= low && *out <= high;
}

// [ADDR:]PORT, the address 127.0.0.1 when it is left out.
bool ScriptAddress(std::string_view text, std::string* host, std::uint16_t* port) {
  // The last colon separates the port. Without one the whole text is the port; ":4000" has an
  // empty address and is refused.
  std::size_t colon = text.rfind(':');
  std::string_view address = colon == std::string_view::npos ? "127.0.0.1" : text.substr(0, colon);
  long value = 0;
  if (address.empty() || !Integer(text.substr(colon == std::string_view::npos ? 0 : colon + 1), 1, 65535, &value))
    return false;
  *host = std::string(address);
  *port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

std::optional<Options> ParseOptions(std::string_view arguments, std::string* error) {
  Options options;
  while (!arguments.empty()) {
    std::size_t start = arguments.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    arguments.remove_prefix(start);
    std::size_t end = arguments.find_first_of(" \t");
    std::string_view word = arguments.substr(0, end);
    arguments.remove_prefix(end == std::string_view::npos ? arguments.size() : end);

    // Only the first '=' splits the word, so a value may contain others. "host" and "host=" both
    // fail for want of a value.
    std::size_t eq = word.find('=');
    std::string_view key = word.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view() : word.substr(eq + 1);
    long number = 0;
    bool ok = eq != std::string_view::npos && !value.empty();
    if (!ok) {
    } else if (key == "host") {
      // Quoted into Connect(); a name that cannot be quoted is refused here.
      ok = QuotedArgument(value).has_value();
      options.host = value;
    } else if (key == "lu") {
      // An '@' is refused because Open joins the LU and the host name with one.
      ok = QuotedArgument(value).has_value() && value.find('@') == std::string_view::npos;
      options.lu = value;
    } else if (key == "model") {
      ok = Integer(value, 2, 5, &number);
      options.model = static_cast<int>(number);
    } else if (key == "timeout") {
      ok = Integer(value, 1, 3600, &number);
      // Seconds become milliseconds: 60 gives 60000.
      options.timeout = Duration(number * 1000);
    } else if (key == "program") {
      options.program = value;
    } else if (key == "scriptport") {
      ok = ScriptAddress(value, &options.scriptHost, &options.scriptPort);
    } else {
      ok = false;
    }
    if (!ok) {
      *error = "unusable s3270 argument \"" + std::string(word) + "\"";
      // Values may already have been stored before their check failed; the half-filled options are
      // dropped here. When a key is repeated, the last value counts.
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace cobbret::s3270
