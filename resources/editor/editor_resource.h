/* Resource and control numbers of the script editor, shared by its .rc
   file, its code and drovik.exe's shortcut keys. */
#ifndef EDITOR_RESOURCE_H
#define EDITOR_RESOURCE_H

/* Dialogs */
#define IDD_EDITOR 10          /* the editor window */
#define IDD_CHANGE_ESC 23      /* Replace Escape Character */

/* Editor window controls (the hidden button 1 is IDOK) */
#define IDC_KEYWORD_LIST 80
#define IDC_SCRIPT_LIST 81

/* Replace Escape Character */
#define IDC_OLD_ESC 95
#define IDC_NEW_ESC 96

/* Menu EDITOR_DIALOG_MENU */
#define IDM_ED_NEW 150
#define IDM_ED_OPEN 151
#define IDM_ED_SAVE 152
#define IDM_ED_SAVE_AS 153
#define IDM_ED_DELETE_FILE 154
#define IDM_ED_EXIT 155
#define IDM_ED_CUT 160
#define IDM_ED_COPY 161
#define IDM_ED_PASTE 162
#define IDM_ED_DELETE 163
#define IDM_ED_REPLACE_ESC 164
#define IDM_ED_DESELECT 165
#define IDM_ED_SELECT_ALL 166
#define IDM_ED_EXECUTE 170

#endif
