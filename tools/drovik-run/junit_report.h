// The JUnit XML report that CI servers read: one test suite, one test case
// per script with its time, a failure (or, for a script that could not
// start, an error) with the message, the failing line, the last history
// lines and the presentation space, and the whole history as the case's
// standard output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script_cases.h"

namespace drovik_run {

// Text as XML character data (attribute values when inAttribute): markup
// characters escaped, the texts' single-byte characters above 0x7F as UTF-8,
// and control characters that XML cannot hold as U+FFFD.
std::string XmlEscape(const std::string& text, bool inAttribute = false);

// The failure's text: the failing line, the message, the last history
// lines and the presentation space.
std::string FailureText(const ScriptCase& c);

void WriteJUnitReport(std::ostream& out, const std::vector<ScriptCase>& cases, const std::string& timestamp);

}  // namespace drovik_run
