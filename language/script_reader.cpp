#include "script_reader.h"

namespace runner {

int ReadScriptLine(std::FILE* file, char* buf, int max, bool* cut) {
  int count = 0;
  int stored = 0;  // position of the last byte stored
  while (stored < max) {
    int c = std::fgetc(file);
    if (c == EOF) {
      buf[stored] = '\0';
      if (cut) *cut = false;
      return -1;
    }
    buf[stored] = static_cast<char>(c);
    if (c == '\r') {
      std::fgetc(file);  // the LF, or whatever stands there
      break;
    }
    ++count;
    ++stored;
  }
  // The NUL goes over the CR, or over the character that used up the maximum.
  if (cut) *cut = stored == max;
  if (stored == max) {
    --count;
    --stored;
  }
  buf[stored] = '\0';
  return count;
}

int CountScriptLines(std::FILE* file) {
  long here = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  char scratch[kReadLimit + 1];
  int lines = 0;
  while (ReadScriptLine(file, scratch) != -1) ++lines;
  std::clearerr(file);
  std::fseek(file, here < 0 ? 0 : here, SEEK_SET);
  return lines;
}

}  // namespace runner
