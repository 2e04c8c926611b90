/* String numbers of the capture library. Shared by the .rc and the code. */
#pragma once

/* The Save As dialog's filter; its last character is the separator. */
#define IDS_DUMP_FILTER 1
#define VINTREL_DUMP_FILTER " Dump Files (*.RAW) | *.RAW | All Files (*.*) | *.* |"
