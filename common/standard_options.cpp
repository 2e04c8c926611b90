/*
 * Answers a lone --help, -h or --version and hands back the exit status; other arguments are left
 * to the caller.
 */
#include "common/standard_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "tessarin_version.h"

namespace tools {

std::optional<int> AnswerStandardOption(int argc, char** argv, const char* name, const char* help) {
  if (argc != 2) return std::nullopt;
  std::string text;
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
    text = help;
  else if (std::strcmp(argv[1], "--version") == 0)
    text = std::string(name) + " (" TESSARIN_PRODUCT ") " TESSARIN_VERSION "\n";
  else
    return std::nullopt;
  // A full disk or a closed output is an error, not an answer.
  errno = 0;
  // The flush matters because fwrite may only fill the buffer, and a full disk would then go
  // unnoticed until after the status was given.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", name,
                 errno ? std::strerror(errno) : "write failed");
    return 1;
  }
  return 0;
}

}  // namespace tools
