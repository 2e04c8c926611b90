// The kept histories of finished runs, held in an unnamed temporary file
// until the report is written: a report of many long runs costs no more
// memory than one of them.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace drovik_run {

class HistorySpool {
 public:
  // Where no temporary file can be made (or written), texts stay in memory.
  HistorySpool();
  ~HistorySpool();
  HistorySpool(const HistorySpool&) = delete;
  HistorySpool& operator=(const HistorySpool&) = delete;

  // Keeps a text; its number for Text.
  std::size_t Keep(const std::string& text);
  std::string Text(std::size_t number) const;

 private:
  struct Kept {
    off_t at = -1;  // in the file; -1: in memory
    std::size_t size = 0;
    std::string text;
  };
  int fd_ = -1;
  off_t end_ = 0;
  std::vector<Kept> kept_;
};

}  // namespace drovik_run
