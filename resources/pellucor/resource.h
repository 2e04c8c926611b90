/* Resource numbers and texts of pellucor.exe, shared by its .rc file and its code. */
#ifndef PELLUCOR_RESOURCE_H
#define PELLUCOR_RESOURCE_H

/* String 1: the file dialogs' filter; its last character is the separator. */
#define IDS_FILTER 1
#define PELLUCOR_FILTER " Unformatted (*.RAW) | *.RAW | Formatted   (*.FMT) | *.FMT | All files   (*.*)   | *.*  |"

/* Menu commands */
#define IDM_OPEN 11
#define IDM_EXIT 12
#define IDM_ABOUT 51

#endif
