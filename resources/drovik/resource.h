/* Resource and control numbers of drovik.exe, shared by its .rc file and its code. */
#ifndef DROVIK_RESOURCE_H
#define DROVIK_RESOURCE_H

/* Resources */
#define IDI_DROVIK 99          /* program icon, also the "PS" window's */
#define IDM_DROVIK 100         /* main menu */
#define IDA_EDITOR 90          /* the editor's shortcut keys */
#define IDD_ABOUT 25           /* About box */

/* Menu commands */
#define IDM_RUN_SCRIPT 101
#define IDM_RUN_CANCEL 102
#define IDM_EXIT 103
#define IDM_EDITOR 104
#define IDM_SHOW_STATUS 105
#define IDM_CLEAR_SCREEN 107
#define IDM_RUN_ICONIZED 108
#define IDM_CLEAR_COMMAND_LINE 109
#define IDM_ABOUT 110
#define IDM_KEY_CODES 1000

/* The editor's commands, reached through accelerator table 90 */
#include "resources/editor/editor_resource.h"

/* Children of the main window: the nine rows (label and text cell of row
   i have the numbers base + i; row 8's text cell is the command line),
   and the status bar with its two panels (children of the bar). */
#define IDC_ROW_LABEL 200
#define IDC_ROW_TEXT 220
#define IDC_STATUS_BAR 4
#define IDC_CTR_PANEL 1
#define IDC_RET_PANEL 2

/* About box */
#define IDC_ABOUT_ICON 2501
#define IDC_ABOUT_NAME1 2502
#define IDC_ABOUT_NAME2 2503
#define IDC_ABOUT_VERSION 2504

#endif
