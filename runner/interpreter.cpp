// The interpreter: one script line at a time.
#include <cstring>

#include "argument_parsers.h"
#include "command_table.h"
#include "line_splitter.h"
#include "runner.h"
#include "syntax_rule.h"
#include "texts.h"

namespace runner {

std::int16_t Runner::ExecuteLine(const char* line, int* code, char display[kDisplayTextSize]) {
  *code = kNoCode;
  SplitLine split = SplitScriptLine(line);
  if (!split.hasCommand) return kNoCommand;
  const CommandRow* row = FindCommand(split.token);
  if (!row) return kLineError;
  *code = row->code;
  if (!ArgumentsParse(row->code, split.arguments, nColumns, &ifCondition_)) return kLineError;
  if (row->code < kFirstInternalCommand) return CallHllapi(split.arguments, row->code);
  return ExecuteInternal(row->code, split.arguments, display);
}

std::int16_t Runner::ExecuteInternal(int code, const char* arguments, char display[kDisplayTextSize]) {
  std::int16_t number = 0;
  switch (code) {
    case kEnd:
      return kEndResult;
    case kGoto: {
      if (!RunActive() || !labels_) return kLineError;
      int line = labels_->FindLabel(arguments);
      if (line == kLabelNotFound) return kLineError;
      nCurLine = static_cast<std::int16_t>(line);
      return 1;
    }
    case kIf: {
      if (!RunActive() || !labels_) return kLineError;
      // The condition as ExecuteLine's syntax check read it.
      int line = ParseIf(ifCondition_);
      if (line == kLabelNotFound) return kLineError;
      nCurLine = static_cast<std::int16_t>(line);
      return 1;
    }
    case kSetCtr:
      if (ParseNumber(arguments, &number)) ctr = number;
      return 1;
    case kIncCtr:
      ctr = static_cast<std::int16_t>(static_cast<std::uint16_t>(ctr) + 1u);
      return 1;
    case kDecCtr:
      ctr = static_cast<std::int16_t>(static_cast<std::uint16_t>(ctr) - 1u);
      return 1;
    case kSetCols:
      if (ParseNumber(arguments, &number) && (number == 80 || number == 132)) nColumns = number;
      return 1;
    case kDisplay: {
      char text[kQuotedMax + 1];
      switch (ParseDisplay(arguments, text)) {
        case kDisplayCounters:
          fe_.SetOptionChecked(Option::kShowStatus, true);
          fe_.RepaintStatus();
          ret = 0;
          return 1;
        case kDisplayPs:
          if (psBuffer_)
            fe_.ShowPsWindow();
          else
            Message(BoxOwner::kMainWindow, IDS_PS_EMPTY, nullptr, BoxIcon::kStop);
          ret = 1;
          return 1;
        case kDisplayText:
          std::memcpy(display, text, std::strlen(text) + 1);
          ret = 2;
          return 1;
        case kDisplayBad:
          return kLineError;
      }
      return kLineError;
    }
    case kDebugOn:
    case kDebugOff:
      fe_.SetOptionChecked(Option::kShowStatus, code == kDebugOn);
      fe_.RepaintStatus();
      return 1;
    case kComment:
      return 1;
    default:  // label, and whatever else reaches here
      Message(BoxOwner::kNone, IDS_NOT_IMPLEMENTED, nullptr, BoxIcon::kNone);
      return 1;
  }
}

int Runner::ParseIf(const IfCondition& c) {
  std::int16_t value = LowerAscii(c.registerName[0]) == 'r' ? ret : ctr;
  bool holds = false;
  switch (c.op) {
    case '<': holds = value < c.number; break;
    case '=': holds = value == c.number; break;
    case '>': holds = value > c.number; break;
    case '~': holds = value != c.number; break;
  }
  if (!holds) return nCurLine;
  return labels_ ? labels_->FindLabel(c.label) : kLabelNotFound;
}

}  // namespace runner
