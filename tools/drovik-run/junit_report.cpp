/*
 * Turns finished cases into one XML document on a stream. A first pass adds up the counts and
 * times, because they stand in the opening tags; a second writes the cases, asking for each
 * history only when its turn comes. Text that comes from a case goes through XmlEscape, after
 * FailureText has put together the body of a failure or error.
 */
#include "junit_report.h"

#include <cstdio>
#include <string_view>

namespace drovik_run {
namespace {

using Outcome = ScriptCase::Outcome;

std::string Time(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

// The presentation space a row of 80 columns a line, trailing blanks dropped.
std::string PsRows(const std::string& ps) {
  std::string rows;
  // The last row may be short: 100 characters give rows of 80 and 20.
  for (std::size_t at = 0; at < ps.size(); at += 80) {
    std::string row = ps.substr(at, 80);
    // In a blank row nothing is found, and npos + 1 wraps to 0, so the entire row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    rows += "  | " + row + "\n";
  }
  return rows;
}

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence (no overlong form, no
// surrogate, nothing past U+10FFFF) at the start of text; 0 when there is none.
std::size_t Utf8Length(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The text must not be empty; XmlEscape passes at least the byte it stands on.
  const unsigned char lead = byte(0);
  std::size_t n;
  unsigned low = 0x80, high = 0xBF;  // the second byte's range
  // C0 and C1 are left out because they could only begin overlong forms. The narrower second-byte
  // ranges below shut out the other bad cases: overlong forms after E0 and F0, surrogates after
  // ED, and values past U+10FFFF after F4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is tested first, so that no byte past the end is read when a sequence is cut short.
  if (text.size() < n || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

std::string XmlEscape(const std::string& text, bool inAttribute) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      if (std::size_t n = Utf8Length(std::string_view(text).substr(i))) {
        out.append(text, i, n);
        // The loop's own ++i steps over the last byte of the sequence.
        i += n - 1;
      } else {
        // Splits the byte's eight bits over two bytes: E9 gives C0 | 3 = C3 and 80 | 29 = A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += inAttribute ? "&quot;" : "\""; break;
      // A parser turns a raw carriage return into a line feed, and a raw line feed or tab in an
      // attribute into a space. Character references keep them as they were.
      case '\r': out += "&#13;"; break;
      case '\n': out += inAttribute ? "&#10;" : "\n"; break;
      case '\t': out += inAttribute ? "&#9;" : "\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\xEF\xBF\xBD";  // U+FFFD: XML 1.0 has no such character
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string FailureText(const ScriptCase& c) {
  std::string text;
  if (c.line > 0) text += "Line " + std::to_string(c.line) + ": " + c.lineText + "\n";
  text += c.caption.empty() ? c.message + "\n" : c.caption + ": " + c.message + "\n";
  if (!c.lastHistory.empty()) {
    text += "Last lines of the history:\n";
    for (const std::string& line : c.lastHistory) text += "  " + line + "\n";
  }
  if (!c.ps.empty()) text += "Presentation space as last copied:\n" + PsRows(c.ps);
  return text;
}

void WriteJUnitReport(std::ostream& out, const std::vector<ScriptCase>& cases, const std::string& timestamp,
                      const std::function<std::string(const ScriptCase&)>& historyOf) {
  std::size_t failures = 0, errors = 0;
  double total = 0;
  for (const ScriptCase& c : cases) {
    // The choice between error and failure must match the one made for the element below, or the
    // counts would disagree with the cases.
    if (c.outcome == Outcome::kNotStarted || c.outcome == Outcome::kInterrupted) ++errors;
    else if (c.outcome != Outcome::kPassed) ++failures;
    // The sum of the cases' own times, which can exceed the time that passed: two scripts of 10
    // seconds run side by side give 20.
    total += c.seconds;
  }
  const std::string counts = " tests=\"" + std::to_string(cases.size()) + "\" failures=\"" +
                             std::to_string(failures) + "\" errors=\"" + std::to_string(errors) + "\"";
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<testsuites" << counts << " time=\"" << Time(total) << "\">\n"
      << "  <testsuite name=\"drovik-run\"" << counts << " skipped=\"0\" time=\"" << Time(total)
      << "\" timestamp=\"" << XmlEscape(timestamp, true) << "\">\n";
  for (const ScriptCase& c : cases) {
    out << "    <testcase name=\"" << XmlEscape(c.script, true) << "\" classname=\"drovik-run\" time=\""
        << Time(c.seconds) << "\">\n";
    if (c.outcome != Outcome::kPassed) {
      const bool error = c.outcome == Outcome::kNotStarted || c.outcome == Outcome::kInterrupted;
      const char* element = error ? "error" : "failure";
      const char* type = c.outcome == Outcome::kTimedOut      ? "timeout"
                         : c.outcome == Outcome::kNotStarted  ? "not started"
                         : c.outcome == Outcome::kInterrupted ? "interrupted"
                                                              : "error";
      out << "      <" << element << " message=\"" << XmlEscape(c.message, true) << "\" type=\"" << type << "\">"
          << XmlEscape(FailureText(c)) << "</" << element << ">\n";
    }
    // historyOf must get the element of cases, not a copy, as a caller may work out the case's
    // index from its address.
    out << "      <system-out>" << XmlEscape(historyOf ? historyOf(c) : c.output) << "</system-out>\n"
        << "    </testcase>\n";
  }
  out << "  </testsuite>\n</testsuites>\n";
}

}  // namespace drovik_run
