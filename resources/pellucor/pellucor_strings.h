/* Texts of the formatter's resources, shared by the .rc file and the code. */
#ifndef PELLUCOR_STRINGS_H
#define PELLUCOR_STRINGS_H

/* String 1: the file dialogs' filter; its last character is the separator. */
#define PELLUCOR_FILTER " Unformatted (*.RAW) | *.RAW | Formatted   (*.FMT) | *.FMT | All files   (*.*)   | *.*  |"

#define PELLUCOR_STRING_FILTER 1

/* Menu commands. */
#define PELLUCOR_CMD_OPEN 11
#define PELLUCOR_CMD_EXIT 12
#define PELLUCOR_CMD_ABOUT 51

#endif
