// The JUnit XML report that CI servers read: one test suite, one test case
// per script with its time, a failure (or, for a script that could not
// start or was interrupted, an error) with the message, the failing line,
// the last history lines and the presentation space, and the history as
// the case's standard output.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "script_cases.h"

namespace drovik_run {

// Text as XML character data (attribute values when inAttribute): markup
// characters escaped, UTF-8 (a file name, a script's line) as it is, any
// other byte above 0x7F as the single-byte character it is in a script's
// text (Latin-1) in UTF-8, and control characters that XML cannot hold as
// U+FFFD.
std::string XmlEscape(const std::string& text, bool inAttribute = false);

// The failure's text: the failing line, the message, the last history
// lines and the presentation space.
std::string FailureText(const ScriptCase& c);

// The report; each case's standard output is historyOf(case), or its
// output when none is given.
void WriteJUnitReport(std::ostream& out, const std::vector<ScriptCase>& cases, const std::string& timestamp,
                      const std::function<std::string(const ScriptCase&)>& historyOf = nullptr);

}  // namespace drovik_run
