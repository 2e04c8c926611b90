// The session parameters a program sets with function 9.
#pragma once

#include <string_view>

namespace cobbret {

enum class WaitMode { kTimed, kLong, kNoWait };

struct SessionParameters {
  char escape = '@';          // ESC=c
  char eot = '\0';            // EOT=c, ends strings under STREOT
  bool stringEot = false;     // STREOT (else STRLEN: the length counts)
  bool searchFrom = false;    // SEARCHFROM (else SEARCHALL)
  bool attributes = false;    // ATTRB (else NOATTRB)
  bool autoReset = true;      // AUTORESET: send keys after a Reset (else NORESET)
  WaitMode wait = WaitMode::kTimed;  // TWAIT, LWAIT, NWAIT
  bool physical = false;      // CONPHYS (else CONLOG); no effect here
  bool trace = false;         // TRON (else TROFF); no effect here
};

struct ParameterResult {
  int valid = 0;       // options recognised and set
  bool allValid = true;
};

// Applies a list of options separated by blanks or commas, in order. Option
// words are matched without regard to case; unknown ones are skipped.
ParameterResult ApplyParameters(SessionParameters& params, std::string_view text);

}  // namespace cobbret
