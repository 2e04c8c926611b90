// Queue element names by the code at byte 8 of a queue element.
#pragma once

#include "code_table.h"

namespace pellucor {

extern const CodeTable kQelNames;

}  // namespace pellucor
