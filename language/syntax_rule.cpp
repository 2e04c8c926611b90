#include "syntax_rule.h"

#include "argument_parsers.h"
#include "command_table.h"

namespace runner {

bool ArgumentsParse(std::int16_t code, const char* arguments, std::int16_t columns, IfCondition* condition) {
  switch (code) {
    case kConnect:
    case kSendKey:
    case kSetParms:
    case kSearch: {
      const char* pos = arguments;
      char text[kQuotedMax + 1];
      return ParseQuoted(&pos, text) != 0;
    }
    case kCopyString:
      return ParsePosition(arguments, true, columns).value != -1;
    case kIf: {
      if (condition) return ParseIfCondition(arguments, condition);
      IfCondition scratch;
      return ParseIfCondition(arguments, &scratch);
    }
    case kDisplay: {
      char text[kQuotedMax + 1];
      return ParseDisplay(arguments, text) != kDisplayBad;
    }
    default:
      return true;
  }
}

}  // namespace runner
