// Time to write the compiled data classes into material records, per data
// set: the part of the database load that grows with the data.
//
// us_per_set is the time per data set in microseconds; whole_db_s the
// same projected to the whole database of about 230,000 data sets.  The
// first benchmark is the first load of the process (fresh heap, names not
// yet looked up, as at start-up); the second the same load repeated.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchSupport.h"
#include "data/DataClassRegistry.h"

namespace {

const double WHOLE_DATABASE_SETS = 230000;

void writeDataClasses(benchmark::State& state) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  double weights[103] = {0};
  long records = 0, sets = 0;
  double seconds = 0, heapBytes = 0;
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
    heapBytes = (double)(BenchSupport::bytesInUse() - heapBefore);
    records = index;
    sets = BenchSupport::countSets(*m, index);
    delete m;
    state.ResumeTiming();
  }
  const double perSet = sets > 0 ? seconds / ((double)sets * (double)state.iterations()) : 0.0;
  state.counters["records"] = (double)records;
  state.counters["data_sets"] = (double)sets;
  state.counters["us_per_set"] = perSet * 1e6;
  state.counters["whole_db_s"] = perSet * WHOLE_DATABASE_SETS;
  state.counters["heap_bytes_per_set"] = sets > 0 ? heapBytes / (double)sets : 0.0;
}

void BM_WriteDataClassesFirstInProcess(benchmark::State& state) { writeDataClasses(state); }
void BM_WriteDataClasses(benchmark::State& state) { writeDataClasses(state); }

}  // namespace

// Registered first so that it runs first: one pass in a fresh process.
BENCHMARK(BM_WriteDataClassesFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDataClasses)->Unit(benchmark::kMillisecond);
