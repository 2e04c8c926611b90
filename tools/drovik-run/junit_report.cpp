/*
 * Turns finished script cases into one XML document, written straight to a stream.
 * WriteJUnitReport goes over the cases twice: first for the totals, which have to stand in the
 * opening tags, then for one testcase element each. Text taken from a case passes through
 * XmlEscape on its way out, while FailureText and PsRows lay out plain text and leave the escaping
 * to their caller.
 */
#include "junit_report.h"

#include <cstdio>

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
  for (std::size_t at = 0; at < ps.size(); at += 80) {
    std::string row = ps.substr(at, 80);
    // For a blank row npos + 1 wraps to 0, which leaves the row empty but still printed, so row
    // positions hold.
    row.erase(row.find_last_not_of(' ') + 1);
    rows += "  | " + row + "\n";
  }
  return rows;
}

}  // namespace

std::string XmlEscape(const std::string& text, bool inAttribute) {
  std::string out;
  out.reserve(text.size());
  // The unsigned type matters: as a negative char, a byte above 0x7F would pass the c < 0x20 test.
  for (unsigned char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += inAttribute ? "&quot;" : "\""; break;
      // XML parsers turn a bare carriage return into a newline, and newlines and tabs in
      // attributes into spaces; character references survive both.
      case '\r': out += "&#13;"; break;
      case '\n': out += inAttribute ? "&#10;" : "\n"; break;
      case '\t': out += inAttribute ? "&#9;" : "\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\xEF\xBF\xBD";  // U+FFFD: XML 1.0 has no such character
        } else if (c >= 0x80) {
          // Two bytes hold 0x80 to 0xFF: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
          out += static_cast<char>(0xC0 | (c >> 6));
          out += static_cast<char>(0x80 | (c & 0x3F));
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

void WriteJUnitReport(std::ostream& out, const std::vector<ScriptCase>& cases, const std::string& timestamp) {
  std::size_t failures = 0, errors = 0;
  double total = 0;
  for (const ScriptCase& c : cases) {
    // Three passed, one timed out and one not started give tests 5, failures 1 and errors 1.
    if (c.outcome == Outcome::kNotStarted) ++errors;
    else if (c.outcome != Outcome::kPassed) ++failures;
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
      const char* element = c.outcome == Outcome::kNotStarted ? "error" : "failure";
      const char* type = c.outcome == Outcome::kTimedOut ? "timeout" : c.outcome == Outcome::kNotStarted ? "not started" : "error";
      out << "      <" << element << " message=\"" << XmlEscape(c.message, true) << "\" type=\"" << type << "\">"
          << XmlEscape(FailureText(c)) << "</" << element << ">\n";
    }
    out << "      <system-out>" << XmlEscape(c.output) << "</system-out>\n"
        << "    </testcase>\n";
  }
  out << "  </testsuite>\n</testsuites>\n";
}

}  // namespace drovik_run
