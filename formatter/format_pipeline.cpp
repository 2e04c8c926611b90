#include "format_pipeline.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "record_batch.h"
#include "shared_count.h"

namespace pellucor {
namespace {

// More than this gains nothing: the reading, one batch at a time, limits,
// and every thread more costs its start and the fresh memory it fills.
constexpr unsigned kMostWorkers = 4;

// Every batch handed on may wake a thread that sleeps: a batch of a few
// blocks of text keeps those wakes a small part of the work.
constexpr std::size_t kBlocksABatch = 4;

// Batch n of the dump goes through place n of a ring, modulo its size:
// the reader fills it once batch n - size is written, worker n modulo the
// workers formats it, and the writer writes it, in the order of the dump.
// Each worker keeps to its own two places, so their memory stays in its
// cache: one formatted while the other waits to be written.
class Pipeline {
 public:
  Pipeline(DumpInput& in, unsigned workers, std::size_t textLimit);

  void Start();
  // The writer: each batch in turn as soon as it is formatted.
  ReadStatus Write(LineOutput& out, FormatProgress* progress);
  // Lets the threads go once they finish the batch in hand, and waits for them.
  void Stop();

 private:
  struct Place {
    explicit Place(std::size_t textLimit) : batch(textLimit) {}
    RecordBatch batch;
    SharedCount read;       // n + 1 once batch n is read into it
    SharedCount formatted;  // n + 1 once it is formatted
  };

  Place& PlaceOf(std::size_t n) { return *ring_[n % ring_.size()]; }
  void Read();
  void Work(unsigned worker);

  BatchReader reader_;  // on the reader thread
  const unsigned workers_;
  std::vector<std::unique_ptr<Place>> ring_;
  std::vector<std::thread> threads_;
  SharedCount written_;  // batches written
  std::atomic<bool> stop_{false};
};

Pipeline::Pipeline(DumpInput& in, unsigned workers, std::size_t textLimit) : reader_(in, textLimit), workers_(workers) {
  for (unsigned i = 0; i < 2 * workers; ++i) ring_.push_back(std::make_unique<Place>(textLimit));
}

void Pipeline::Start() {
  threads_.emplace_back([this] { Read(); });
  for (unsigned w = 0; w < workers_; ++w) threads_.emplace_back([this, w] { Work(w); });
}

void Pipeline::Read() {
  for (std::size_t n = 0; !stop_; ++n) {
    if (n >= ring_.size() && !written_.WaitFor(n - ring_.size() + 1)) return;
    Place& place = PlaceOf(n);
    reader_.Next(place.batch);
    const bool last = place.batch.end != ReadStatus::kRecord;
    place.read.Raise(n + 1);
    if (last) break;
  }
  // No more batches: the workers waiting for one leave.
  for (auto& place : ring_) place->read.Close();
}

void Pipeline::Work(unsigned worker) {
  for (std::size_t n = worker; !stop_; n += workers_) {
    Place& place = PlaceOf(n);
    if (!place.read.WaitFor(n + 1) || stop_) return;
    FormatBatch(place.batch);
    place.formatted.Raise(n + 1);
  }
}

ReadStatus Pipeline::Write(LineOutput& out, FormatProgress* progress) {
  for (std::size_t n = 0;; ++n) {
    Place& place = PlaceOf(n);
    place.formatted.WaitFor(n + 1);
    RecordBatch& batch = place.batch;
    if (progress) {
      batch.ForEachRecord([&](const TraceRecord& rec) { progress->OnRecord(rec.marker, rec.kind, rec.length); });
      if (batch.cut) progress->OnRecord(static_cast<char>(batch.cut->marker), batch.cut->kind, batch.cut->length);
    }
    const bool ok = batch.Text().DeliverTo(out);
    const ReadStatus end = batch.end;
    written_.Raise(n + 1);
    if (!ok || end != ReadStatus::kRecord) return end;
  }
}

void Pipeline::Stop() {
  stop_ = true;
  written_.Close();
  for (auto& place : ring_) place->read.Close();
  for (auto& t : threads_) t.join();
}

}  // namespace

ReadStatus FormatRecords(DumpInput& in, LineOutput& out, FormatProgress* progress, unsigned workers) {
  if (workers == 0) workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  Pipeline pipeline(in, workers, kBlocksABatch * out.BlockSize());
  pipeline.Start();
  const ReadStatus end = pipeline.Write(out, progress);
  pipeline.Stop();
  return end;
}

}  // namespace pellucor
