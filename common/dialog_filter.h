// File dialog filters are kept in a string table as one line whose last
// character is the separator, e.g. " Dump Files (*.RAW) | *.RAW |". The
// dialogs want description/pattern pairs split by NULs and ended by two
// NULs. Every program's file dialogs prepare their filters by this one rule.
#pragma once

namespace file_dialog {

// Turns every separator of the NUL-terminated text into a NUL, in place; the
// terminator then makes the second NUL. The descriptions keep their blanks,
// as they are shown; the patterns lose the blanks around them, which some
// dialogs would otherwise take as part of the pattern (" *.RAW " matches no
// file there). False for an empty text.
bool PrepareFilter(char* text);

}  // namespace file_dialog
