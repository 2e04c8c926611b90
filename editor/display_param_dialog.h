// The display dialog's fields: the counters, the presentation space or a
// text.
#pragma once

#include <string>

#include "param_line.h"

namespace editor {

// Radios 52 counters, 53 ps, 54 text (52 + the display kind); field 55, the
// text, enabled only with 54.
struct DisplayFields {
  int form = 52;
  std::string text;
};
DisplayFields ReadBackDisplay(const char* arguments);
ParamLine BuildDisplay(const DisplayFields& f);
inline bool DisplayTextEnabled(int form) { return form == 54; }
FieldLimits DisplayFieldLimits();

}  // namespace editor
