// How much each text field of the parameter dialogs may hold.
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "param_dialogs.h"
#include "search_fields.h"
#include "string_ids.h"

namespace editor {
namespace {

// The room of a quoted text after the keyword: keyword "text".
std::size_t QuotedRoom(unsigned keyword) { return RoomLeft(runner::QuotedLine(keyword, "").size()); }

// The room of a search string, measured with the widest numbers.
std::size_t SearchRoom(int form) { return RoomLeft(SearchLine(form, "", -32768, -32768, -32768).size()); }

}  // namespace

std::size_t ParamFieldLimit(int control) {
  switch (control) {
    case IDC_CONNECT_NAME:
      return QuotedRoom(IDS_KW_CONNECT);
    case IDC_SENDKEY_TEXT:
      return QuotedRoom(IDS_KW_SENDKEY);
    case IDC_DISPLAY_TEXT:
      return QuotedRoom(IDS_KW_DISPLAY);
    case IDC_SETPARMS_TEXT:
      return QuotedRoom(IDS_KW_SETPARMS);
    case IDC_SEARCH_PLAIN_TEXT:
      return SearchRoom(IDC_SEARCH_PLAIN);
    case IDC_SEARCH_OFFSET_TEXT:
      return SearchRoom(IDC_SEARCH_OFFSET_FORM);
    case IDC_SEARCH_CURSOR_TEXT:
      return SearchRoom(IDC_SEARCH_CURSOR_FORM);
    case IDC_COMMENT_TEXT:
      return RoomLeft(runner::CommentLine("").size());
    case IDC_GOTO_LABEL:
    case IDC_IF_LABEL:
    case IDC_LABEL_NAME:
    case IDC_WAITFOR_START_LABEL:
    case IDC_WAITFOR_TARGET_LABEL:
      return kLabelFieldSize;
    case IDC_SETCTR_VALUE:
    case IDC_IF_VALUE:
      return kInt16FieldSize;
    case IDC_SEARCH_OFFSET:
    case IDC_SEARCH_ROW:
    case IDC_SEARCH_COLUMN:
    case IDC_COPY_OFFSET_COUNT:
    case IDC_COPY_CURSOR_COUNT:
    case IDC_COPY_OFFSET:
    case IDC_COPY_ROW:
    case IDC_COPY_COLUMN:
      return kNumberFieldSize;
    case IDC_SETPARMS_EOT:
    case IDC_SETPARMS_ESC:
      return 1;
    default:
      return 0;
  }
}

}  // namespace editor
