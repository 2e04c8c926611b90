/*
 * Composes the text of script lines from a keyword of the string table and the given arguments.
 * The fixed words and their order follow what the argument parsers accept, so a change of wording
 * here has to be matched there. No state is kept, and the values are written as given, without a
 * check.
 */
#include "line_builders.h"

#include "line_words.h"
#include "texts.h"

namespace runner {
namespace {

std::string Keyword(unsigned keyword) { return LoadText(keyword); }

// Nothing is escaped: ParseQuoted ends at the next double quote and after 255 characters, so text
// has to fit both.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Number(int value) { return std::to_string(value); }

}  // namespace

std::string QuotedLine(unsigned keyword, std::string_view text) { return Keyword(keyword) + " " + Quoted(text); }

std::string SendKeyLine(std::string_view keys) { return QuotedLine(IDS_KW_SENDKEY, keys); }

std::string WaitLine() { return Keyword(IDS_KW_WAIT); }

std::string GotoLine(std::string_view label) { return Keyword(IDS_KW_GOTO) + " " + std::string(label); }

// ParseIfCondition reads the items in this order and skips the word before the label, whatever it
// is.
std::string IfLine(bool ctr, char op, int value, std::string_view label) {
  return Keyword(IDS_KW_IF) + " " + (ctr ? LINE_TEXT_CTR : LINE_TEXT_RET) + " " + op + " " + Number(value) + " goto " +
         std::string(label);
}

std::string LabelLine(std::string_view name) { return std::string(name) + LINE_TEXT_COLON; }

std::string CommentLine(std::string_view text) { return LINE_TEXT_COMMENT_MARK " " + std::string(text); }

std::string SetCtrLine(int value) { return Keyword(IDS_KW_SETCTR) + " " + Number(value); }

std::string SetColsLine(int columns) { return Keyword(IDS_KW_SETCOLS) + " " + Number(columns); }

// Any kind other than text and screen, kDisplayBad included, gives the counters form.
std::string DisplayLine(DisplayKind kind, std::string_view text) {
  if (kind == kDisplayText) return QuotedLine(IDS_KW_DISPLAY, text);
  return Keyword(IDS_KW_DISPLAY) + " " + (kind == kDisplayPs ? LINE_TEXT_PS : LINE_TEXT_COUNTERS);
}

std::string SearchAtOffsetLine(std::string_view text, int offset) {
  return QuotedLine(IDS_KW_SEARCH, text) + " at offset " + Number(offset);
}

std::string SearchAtCursorLine(std::string_view text, int row, int column) {
  return QuotedLine(IDS_KW_SEARCH, text) + " at cursor position " + Number(row) + ", " + Number(column);
}

// ParsePosition sees 20 and 82 as "20charsatoffset82" and refuses a count of more than 7 digits.
std::string CopyStringAtOffsetLine(int count, int offset) {
  return Keyword(IDS_KW_COPYSTRG) + " " + Number(count) + " chars at offset " + Number(offset);
}

std::string CopyStringAtCursorLine(int count, int row, int column) {
  return Keyword(IDS_KW_COPYSTRG) + " " + Number(count) + " chars at cursor position " + Number(row) + "," +
         Number(column);
}

}  // namespace runner
