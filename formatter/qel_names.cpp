/*
 * Maps a queue element's code to header line text, each with two leading blanks so it can be
 * appended as it stands.
 */
#include "qel_names.h"

namespace pellucor {
namespace {

// QEL code: the text appended to the record's header line.
constexpr CodeText kRows[] = {
    {0x14, "  QEL = ALLOW INPUT"},
    {0x15, "  QEL = ATTENTION"},
    {0x16, "  QEL = CONNECT"},
    {0x17, "  QEL = DECONNECT"},
    {0x18, "  QEL = DEMAND SESS STATUS"},
    {0x19, "  QEL = DEVICE STATUS"},
    {0x1A, "  QEL = GET DATA"},
    {0x1B, "  QEL = SESSION STATUS"},
    {0x1C, "  QEL = RESET PREVIOUS"},
    {0x1D, "  QEL = PUT DATA"},
    {0x1E, "  QEL = SET PRES RULES"},
    {0x1F, "  QEL = SUB CONNECT"},
    {0x20, "  QEL = SUB DECONNECT"},
    {0x21, "  QEL = NO OPERATION"},
    {0x22, "  QEL = BIND RESET"},
    {0x23, "  QEL = STATUS LINE"},
};

}  // namespace

// The rows run from 0x14 to 0x23 without a gap; the second text is for codes outside them.
const CodeTable kQelNames{kRows, "  QEL = UNKNOWN"};

}  // namespace pellucor
