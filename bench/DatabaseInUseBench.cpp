// The memory of the program's database in use, in a fresh process as the
// program starts: the whole built-in database loaded by the program's
// loader (the start), then a thousand records opened one after another, as
// a long session of data sheets and plots opens them: each record's data
// tree is built and every data set of it read (the records are picked with
// a fixed seed among those whose trees the load left to be built, so that
// every run opens the same ones).
//
// Reported at the start and after the thousand records: the memory
// resident and its peak as the system counts them (VmRSS, VmHWM), beside
// the heap the database holds.  The floor of the resident memory is that
// of this process before the load plus the heap: what the database's own
// data needs, with none of the compiled tables or the index kept in
// memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "bench/BenchSupport.h"
#include "model/DataSetOrder.h"

namespace {

const int RECORDS_OPENED = 1000;
const unsigned SEED = 1;

// The records opened, the same in every run.
std::vector<FXint> recordsToOpen(const FXArray<Material>& m) {
  std::vector<FXint> deferred;
  for (FXint i = 0; i < m.no(); ++i)
    if (m[i].hasDeferredTree()) deferred.push_back(i);
  std::mt19937 pick(SEED);
  std::shuffle(deferred.begin(), deferred.end(), pick);
  if (deferred.size() > (std::size_t)RECORDS_OPENED) deferred.resize(RECORDS_OPENED);
  return deferred;
}

// Builds the record's tree and reads every data set of it; returns the sets.
long open(const Material& m) {
  long sets = 0;
  DataSetOrder::walk(m, [&sets](const DataSetOrder::Level& level) {
    if (const BlockOfData* d = level.dataSet()) {
      benchmark::DoNotOptimize(d->getEquation(0));
      ++sets;
    }
    return true;
  });
  return sets;
}

void BM_DatabaseInUse(benchmark::State& state) {
  static MaterialDatabase* kept = nullptr;  // kept to the end, as the program keeps it
  double before = 0, startRss = 0, startPeak = 0, startHeap = 0, usedRss = 0, usedPeak = 0, usedHeap = 0;
  double loadSeconds = 0, openSeconds = 0;
  long opened = 0, sets = 0;
  for (auto _ : state) {
    before = BenchSupport::residentMB();
    const std::size_t heapBefore = BenchSupport::bytesInUse() + BenchSupport::bytesMapped();
    auto start = std::chrono::steady_clock::now();
    kept = new MaterialDatabase(BenchSupport::loadRealDatabase());
    loadSeconds = BenchSupport::secondsSince(start);
    startRss = BenchSupport::residentMB();
    startPeak = BenchSupport::peakResidentMB();
    startHeap = (double)(BenchSupport::bytesInUse() + BenchSupport::bytesMapped() - heapBefore) / 1048576.0;
    const std::vector<FXint> records = recordsToOpen(kept->materials);
    start = std::chrono::steady_clock::now();
    for (FXint i : records) {
      sets += open(kept->materials[i]);
      opened += !kept->materials[i].hasDeferredTree();
    }
    openSeconds = BenchSupport::secondsSince(start);
    usedRss = BenchSupport::residentMB();
    usedPeak = BenchSupport::peakResidentMB();
    usedHeap = (double)(BenchSupport::bytesInUse() + BenchSupport::bytesMapped() - heapBefore) / 1048576.0;
  }
  if (opened != RECORDS_OPENED) state.SkipWithError("fewer records were opened than asked for");
  state.counters["rss_before_load_MB"] = before;
  state.counters["load_s"] = loadSeconds;
  state.counters["start_heap_MB"] = startHeap;
  state.counters["start_rss_MB"] = startRss;
  state.counters["start_peak_MB"] = startPeak;
  state.counters["start_floor_MB"] = before + startHeap;
  state.counters["records_opened"] = (double)opened;
  state.counters["sets_read"] = (double)sets;
  state.counters["open_s"] = openSeconds;
  state.counters["used_heap_MB"] = usedHeap;
  state.counters["used_rss_MB"] = usedRss;
  state.counters["used_peak_MB"] = usedPeak;
  state.counters["used_floor_MB"] = before + usedHeap;
}

}  // namespace

// One iteration: the peak is the process's own, from its start.
BENCHMARK(BM_DatabaseInUse)->Iterations(1)->Unit(benchmark::kMillisecond);
