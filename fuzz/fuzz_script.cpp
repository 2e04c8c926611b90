// A script file of any bytes, run to its end against the demo host: no
// crash, no read past the data, no hang (a script may loop forever, so the
// run is cut after a bounded number of messages).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "entry.h"
#include "headless_front_end.h"
#include "runner.h"
#include "script_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Hosts that answer at once, so wait and WAIT FOR loops cost no time.
  setenv("COBBRET_SESSIONS", "*=demo delay=0 job=0 poll=0", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  std::FILE* file = fmemopen(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "rb");
  if (!file) return 0;
  int lines = runner::CountScriptLines(file);
  auto block = runner::CommandBlock::Allocate(lines);
  if (!block) {
    std::fclose(file);
    return 0;
  }
  for (int i = 0; i < lines; ++i) runner::ReadScriptLine(file, block->Slot(i));
  std::fclose(file);

  HeadlessFrontEnd fe;
  runner::Runner r(fe, cobbret::Entry);
  fe.Attach(&r);
  r.TakeBlock(std::move(block));
  fe.PostRunMessage(runner::WM_RUN_BLOCK);
  fe.Run(5000);
  // Every line typed at the command line as well, outside a run.
  fe.queue.clear();
  std::FILE* again = fmemopen(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "rb");
  if (!again) return 0;
  char line[runner::kReadLimit + 1];
  for (int n = 0; n < 200 && runner::ReadScriptLine(again, line) != -1; ++n) fe.Type(line);
  std::fclose(again);
  return 0;
}
