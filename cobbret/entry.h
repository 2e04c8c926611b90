// The library as one program sees it through the HLLAPI entry point: one
// library instance, one client, made at the first call from the
// configuration beside the module and in the environment.
#pragma once

#include <string>

#include "cobbret_api.h"

namespace cobbret {

// Where cobbret.ini is looked for (a folder path ending with its separator).
// Takes effect when called before the first call of Entry.
void SetModuleDir(const std::string& dir);

// Whether the program attaches to the desktop's session host when one runs
// (the default), or always keeps sessions of its own. Takes effect when
// called before the first call of Entry.
void SetSessionHostUse(bool use);

// The entry point of the library, with the interface of HLLAPI.
void HLLAPI_CALL Entry(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode);

}  // namespace cobbret
