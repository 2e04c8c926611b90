/* Templates and control numbers of the editor's parameter dialogs, shared by
   their .rc file, their dialog procedures and the portable line builders.
   The caption texts below end up in built lines, so they have their home
   here (or, for the words of the script language, in line_words.h) and the
   templates use them by name. */
#ifndef PARAM_DIALOG_IDS_H
#define PARAM_DIALOG_IDS_H

#include "line_words.h"

/* Dialog templates, by the command table's dialog numbers */
#define IDD_PARAM_CONNECT 11
#define IDD_PARAM_SENDKEY 12
#define IDD_PARAM_SEARCH 13
#define IDD_PARAM_COPYSTRG 14
#define IDD_PARAM_SETPARMS 15
#define IDD_PARAM_GOTO 16
#define IDD_PARAM_IF 17
#define IDD_PARAM_SETCTR 18
#define IDD_PARAM_SETCOLS 19
#define IDD_PARAM_DISPLAY 20
#define IDD_PARAM_COMMENT 21
#define IDD_PARAM_LABEL 22
#define IDD_PARAM_WAITFOR 24

/* connect, sendkey, goto */
#define IDC_CONNECT_NAME 30
#define IDC_SENDKEY_TEXT 31
#define IDC_GOTO_LABEL 32

/* search (the WAIT FOR dialog uses the same numbers) */
#define IDC_SEARCH_PLAIN 33
#define IDC_SEARCH_OFFSET_FORM 34
#define IDC_SEARCH_CURSOR_FORM 35
#define IDC_SEARCH_PLAIN_TEXT 36
#define IDC_SEARCH_OFFSET_TEXT 37
#define IDC_SEARCH_CURSOR_TEXT 38
#define IDC_SEARCH_OFFSET 39
#define IDC_SEARCH_ROW 40
#define IDC_SEARCH_COLUMN 41

/* copystrg */
#define IDC_COPY_OFFSET_FORM 42
#define IDC_COPY_CURSOR_FORM 43
#define IDC_COPY_OFFSET_COUNT 44
#define IDC_COPY_CURSOR_COUNT 45
#define IDC_COPY_OFFSET 46
#define IDC_COPY_ROW 47
#define IDC_COPY_COLUMN 48

/* setcols */
#define IDC_SETCOLS_80 50
#define IDC_SETCOLS_132 51

/* display */
#define IDC_DISPLAY_COUNTERS 52
#define IDC_DISPLAY_PS 53
#define IDC_DISPLAY_TEXT_FORM 54
#define IDC_DISPLAY_TEXT 55

/* setctr */
#define IDC_SETCTR_VALUE 57

/* if */
#define IDC_IF_RET 58
#define IDC_IF_CTR 59
#define IDC_IF_OPERATOR 60
#define IDC_IF_VALUE 61
#define IDC_IF_LABEL 62

/* comment */
#define IDC_COMMENT_TEXT 63
#define IDC_COMMENT_MARK 64

/* setparms: the option text, the six pairs of boxes (2k+71, 2k+72), the
   three wait boxes and the two one-character settings with their prefixes */
#define IDC_SETPARMS_TEXT 70
#define IDC_SETPARMS_NOATTRB 71
#define IDC_SETPARMS_ATTRB 72
#define IDC_SETPARMS_CONLOG 73
#define IDC_SETPARMS_CONPHYS 74
#define IDC_SETPARMS_STRLEN 75
#define IDC_SETPARMS_STREOT 76
#define IDC_SETPARMS_SEARCHALL 77
#define IDC_SETPARMS_SEARCHFROM 78
#define IDC_SETPARMS_AUTORESET 79
#define IDC_SETPARMS_NORESET 80
#define IDC_SETPARMS_TROFF 81
#define IDC_SETPARMS_TRON 82
#define IDC_SETPARMS_TWAIT 83
#define IDC_SETPARMS_LWAIT 84
#define IDC_SETPARMS_NWAIT 85
#define IDC_SETPARMS_EOT 91
#define IDC_SETPARMS_ESC 92
#define IDC_SETPARMS_EOT_PREFIX 93
#define IDC_SETPARMS_ESC_PREFIX 94

/* label */
#define IDC_LABEL_NAME 97
#define IDC_LABEL_COLON 98

/* WAIT FOR: the bands around the search forms */
#define IDC_WAITFOR_IF_TEXT 99
#define IDC_WAITFOR_COLON 100
#define IDC_WAITFOR_START_LABEL 101
#define IDC_WAITFOR_TARGET_LABEL 102

/* Control texts that built lines are made of */
#define PARAM_TEXT_EOT_PREFIX "EOT="
#define PARAM_TEXT_ESC_PREFIX "ESC="
#define PARAM_TEXT_WAITFOR_IF "if ret = 0 goto "

/* The setparms boxes' captions: the option words they stand for */
#define PARAM_OPT_NOATTRB "NOATTRB"
#define PARAM_OPT_ATTRB "ATTRB"
#define PARAM_OPT_CONLOG "CONLOG"
#define PARAM_OPT_CONPHYS "CONPHYS"
#define PARAM_OPT_STRLEN "STRLEN"
#define PARAM_OPT_STREOT "STREOT"
#define PARAM_OPT_SEARCHALL "SEARCHALL"
#define PARAM_OPT_SEARCHFROM "SEARCHFROM"
#define PARAM_OPT_AUTORESET "AUTORESET"
#define PARAM_OPT_NORESET "NORESET"
#define PARAM_OPT_TROFF "TROFF"
#define PARAM_OPT_TRON "TRON"
#define PARAM_OPT_TWAIT "TWAIT"
#define PARAM_OPT_LWAIT "LWAIT"
#define PARAM_OPT_NWAIT "NWAIT"

#endif
