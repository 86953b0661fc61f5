// Time to write the compiled data classes into material records, per data
// set: the part of the database load that grows with the data.
//
// us_per_set is the time per data set in microseconds; whole_db_s the
// same projected to the whole database of about 230,000 data sets.  The
// first benchmark is the first load of the process (fresh heap, names not
// yet looked up, as at start-up); the second the same load repeated.
// heap_bytes_per_set is taken from the first load of the process alone:
// the nodes of a deleted load stay in their pools for the next one, so a
// repeated load grows the heap by little more than its material array.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchSupport.h"
#include "data/DataClassRegistry.h"

namespace {

const double WHOLE_DATABASE_SETS = 230000;

// The heap a load takes, per data set, measured on the process's first
// load, while the node pools are still empty; negative until then.
double freshPoolHeapBytesPerSet = -1;

void writeDataClasses(benchmark::State& state) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  double weights[103] = {0};
  long records = 0, sets = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FXArray<Material>* m = new FXArray<Material>(30000);
    const size_t heapBefore = BenchSupport::bytesInUse();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    long index = 0;
    for (int i = 0; i < n; ++i) all[i].assign(*m, &index, weights);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    const double heapBytes = (double)BenchSupport::bytesInUse() - (double)heapBefore;
    records = index;
    sets = BenchSupport::countSets(*m, index);
    if (freshPoolHeapBytesPerSet < 0 && sets > 0) freshPoolHeapBytesPerSet = heapBytes / (double)sets;
    delete m;
    state.ResumeTiming();
  }
  const double perSet = sets > 0 ? seconds / ((double)sets * (double)state.iterations()) : 0.0;
  state.counters["records"] = (double)records;
  state.counters["data_sets"] = (double)sets;
  state.counters["us_per_set"] = perSet * 1e6;
  state.counters["whole_db_s"] = perSet * WHOLE_DATABASE_SETS;
  state.counters["heap_bytes_per_set"] = freshPoolHeapBytesPerSet > 0 ? freshPoolHeapBytesPerSet : 0.0;
}

void BM_WriteDataClassesFirstInProcess(benchmark::State& state) { writeDataClasses(state); }
void BM_WriteDataClasses(benchmark::State& state) { writeDataClasses(state); }

}  // namespace

// Registered first so that it runs first: one pass in a fresh process.
BENCHMARK(BM_WriteDataClassesFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDataClasses)->Unit(benchmark::kMillisecond);
