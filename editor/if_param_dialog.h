// The if dialog's fields: the register, the operator, the value and the
// label to go to.
#pragma once

#include <string>

#include "param_line.h"

namespace editor {

// Radios 58 ret / 59 ctr, operator list 60, value 61, label 62.
struct IfFields {
  bool ctr = false;
  char op = '=';
  std::string value;
  std::string label;
};
IfFields ReadBackIf(const char* arguments);
ParamLine BuildIf(const IfFields& f);
FieldLimits IfFieldLimits();

}  // namespace editor
