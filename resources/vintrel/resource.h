/* Resource numbers and texts of vintrel.dll, shared by its .rc file and its code. */
#ifndef VINTREL_RESOURCE_H
#define VINTREL_RESOURCE_H

/* The Save As dialog's filter; its last character is the separator. */
#define IDS_DUMP_FILTER 1
#define VINTREL_DUMP_FILTER " Dump Files (*.RAW) | *.RAW | All Files (*.*) | *.* |"

#endif
