#include "dump_file.h"

#include <cstdio>

#include "dump_writer.h"

namespace capture {

namespace {

// The dump buffers on its own, so the stream writes straight through and a
// full disk shows at the write that hit it.
class FileOutput : public DumpOutput {
 public:
  explicit FileOutput(std::FILE* file) : file_(file) {}
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    return count == 0 || std::fwrite(bytes, 1, count, file_) == count;
  }

 private:
  std::FILE* file_;
};

}  // namespace

bool DumpToStream(TraceQueue& queue, std::FILE* file) {
  std::setvbuf(file, nullptr, _IONBF, 0);
  FileOutput out(file);
  return WriteDump(queue, out);
}

std::int16_t DumpToFile(TraceQueue& queue, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  bool ok = DumpToStream(queue, file);
  ok = std::fclose(file) == 0 && ok;
  return ok ? 1 : 0;
}

}  // namespace capture
