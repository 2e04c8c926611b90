// The options every native tool takes on their own: --help prints what the
// tool's manual source gives for it, --version the release.
#pragma once

#include <optional>

namespace tools {

// When the arguments are just --help (or -h) or --version: prints the
// answer on standard output and gives the exit status, 0, or 1 when
// standard output cannot take it. Otherwise nothing.
std::optional<int> AnswerStandardOption(int argc, char** argv, const char* name, const char* help);

}  // namespace tools
