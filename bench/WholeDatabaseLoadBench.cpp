// The database load at its full size, measured rather than projected: in a
// fresh process the compiled data classes are written again and again into
// separate material records, all kept alive, until about as many data sets
// as the whole database holds (about 230,000) have been written.  The heap
// grows as it does at start-up, so page faults and cold caches are counted
// once for every data set, not once for the first few thousand.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/BenchSupport.h"
#include "data/DataClassRegistry.h"

namespace {

const long WHOLE_DATABASE_SETS = 230000;

void BM_WholeDatabaseLoad(benchmark::State& state) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  double weights[103] = {0};
  // Every pass's records are kept, so the heap only ever grows; the first
  // pass is counted to know how many data sets one pass writes.
  std::vector<FXArray<Material>*> keep;
  double seconds = 0, heapBytes = 0;
  long sets = 0;
  for (auto _ : state) {
    const size_t heapBefore = BenchSupport::bytesInUse();
    long passSets = 0;
    while (sets < WHOLE_DATABASE_SETS) {
      FXArray<Material>* m = new FXArray<Material>(600);
      keep.push_back(m);
      long index = 0;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < n; ++i) all[i].assign(*m, &index, weights);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (passSets == 0) passSets = BenchSupport::countSets(*m, index);
      if (passSets == 0) break;
      sets += passSets;
    }
    heapBytes = (double)(BenchSupport::bytesInUse() - heapBefore);
  }
  state.counters["data_sets"] = (double)sets;
  state.counters["load_s"] = seconds;
  state.counters["us_per_set"] = sets > 0 ? seconds / (double)sets * 1e6 : 0.0;
  state.counters["heap_MB"] = heapBytes / 1048576.0;
  // The records are left to the end of the process, as the program does.
}

}  // namespace

BENCHMARK(BM_WholeDatabaseLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
