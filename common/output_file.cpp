// What the POSIX and the Win32 output file do alike.
#include "common/output_file.h"

namespace common {

void OutputFile::Abandon() {
  if (stream_) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) std::remove(temporary_.c_str());
  temporary_.clear();
}

}  // namespace common
