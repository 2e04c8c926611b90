#include "file_replace.h"

#include <windows.h>
#include <io.h>
#include <lzexpand.h>

#include "common/output_file.h"

namespace file_replace {

long LZCopyOnto(const std::string& from, const std::string& to) {
  common::OutputFile out;
  if (!out.Open(to)) return -1;
  OFSTRUCT sourceOf{};
  INT in = LZOpenFileA(const_cast<char*>(from.c_str()), &sourceOf, OF_READ);
  if (in < 0) return -1;
  // LZCopy writes through the file's own handle; the stream stays empty.
  HFILE copy = static_cast<HFILE>(_get_osfhandle(_fileno(out.stream())));
  long copied = LZCopy(in, copy);
  LZClose(in);
  if (copied < 0) return copied;
  return out.Commit() ? copied : -1;
}

}  // namespace file_replace
