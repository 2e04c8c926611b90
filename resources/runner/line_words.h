/* The fixed words of the script lines that are written rather than typed:
   the script language's line builders spell the lines with them, and the
   editor's parameter dialogs show them as captions beside their fields,
   so a dialog shows the line as it will be written. */
#ifndef LINE_WORDS_H
#define LINE_WORDS_H

#define LINE_TEXT_RET "ret"
#define LINE_TEXT_CTR "ctr"
#define LINE_TEXT_COUNTERS "ctr ret"
#define LINE_TEXT_PS "ps"
#define LINE_TEXT_COMMENT_MARK "#"
#define LINE_TEXT_COLON ":"

#endif
