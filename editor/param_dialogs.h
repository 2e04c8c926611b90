// The fields of the parameter dialogs that fill one line template: for each
// dialog a plain struct of its fields, the read-back of an existing line's
// arguments into it (null arguments: a new line and its defaults) and OK's
// checks and line. The search and copystrg dialogs are in search_fields.h,
// setparms in setparms_text.h, WAIT FOR in wait_for.h.
#pragma once

#include <string>

#include "param_line.h"

namespace editor {

// connect: field 30, the session's short name, shown whole (a line read
// back may hold more); the line takes its first 4 characters.
struct ConnectFields {
  std::string name;
};
ConnectFields ReadBackConnect(const char* arguments);
ParamLine BuildConnect(const ConnectFields& f);

// sendkey: field 31, the keystrokes.
struct SendKeyFields {
  std::string keys;
};
SendKeyFields ReadBackSendKey(const char* arguments);
ParamLine BuildSendKey(const SendKeyFields& f);

// goto: field 32, the label (10 characters kept).
struct GotoFields {
  std::string label;
};
GotoFields ReadBackGoto(const char* arguments);
ParamLine BuildGoto(const GotoFields& f);

// if: radios 58 ret / 59 ctr, operator list 60, value 61, label 62.
struct IfFields {
  bool ctr = false;
  char op = '=';
  std::string value;
  std::string label;
};
IfFields ReadBackIf(const char* arguments);
ParamLine BuildIf(const IfFields& f);

// setctr: field 57, the value.
struct SetCtrFields {
  std::string value;
};
SetCtrFields ReadBackSetCtr(const char* arguments);
ParamLine BuildSetCtr(const SetCtrFields& f);

// setcols: radios 50 "80" and 51 "132", or neither when a line's number
// could not be read back.
enum class ColumnsChoice { kNone, k80, k132 };
struct SetColsFields {
  ColumnsChoice choice = ColumnsChoice::k80;
};
SetColsFields ReadBackSetCols(const char* arguments);
ParamLine BuildSetCols(const SetColsFields& f);

// display: radios 52 counters, 53 ps, 54 text (52 + the display kind);
// field 55, the text, enabled only with 54.
struct DisplayFields {
  int form = 52;
  std::string text;
};
DisplayFields ReadBackDisplay(const char* arguments);
ParamLine BuildDisplay(const DisplayFields& f);
inline bool DisplayTextEnabled(int form) { return form == 54; }

// comment: field 63, the text after "#" and a blank.
struct CommentFields {
  std::string text;
};
CommentFields ReadBackComment(const char* arguments);
ParamLine BuildComment(const CommentFields& f);

// label: field 97, the name (10 characters kept); the line adds ":".
struct LabelFields {
  std::string name;
};
LabelFields ReadBackLabel(const char* arguments);
ParamLine BuildLabel(const LabelFields& f);

// The most a dialog's text field may hold so that the longest line it can
// build stays within the limit (fields of every dialog, search's and
// WAIT FOR's included). 0 for a control that is not a text field.
std::size_t ParamFieldLimit(int control);

}  // namespace editor
