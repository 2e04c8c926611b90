/* Names of the runner's string numbers, for C++ and for the .rc file. */
#ifndef RUNNER_STRING_IDS_H
#define RUNNER_STRING_IDS_H

#ifndef RC_INVOKED
enum RunnerStringId {
#define RUNNER_STRING(name, number, text) name = number,
#include "runner_strings.inc"
#undef RUNNER_STRING
};
#endif

#endif
