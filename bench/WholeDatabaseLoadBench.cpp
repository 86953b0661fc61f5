// The database load at its full size, measured rather than projected: in a
// fresh process the compiled data classes are written again and again into
// separate material records, all kept alive, until about as many data sets
// as the whole database holds (about 230,000) have been written.  The heap
// grows as it does at start-up, so page faults and cold caches are counted
// once for every data set, not once for the first few thousand.
//
// The floor is the time to read the compiled tables of the whole database
// once: as many table bytes as the passes read, from memory that no cache
// holds, summed word by word.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/BenchSupport.h"
#include "data/DataClassRegistry.h"
#include "data/ElementWeights.h"

namespace {

const long WHOLE_DATABASE_SETS = 230000;
const long WHOLE_DATABASE_RECORDS = 30000;

// Seconds to read `bytes` bytes of tables once.
double floorSeconds(std::size_t bytes) {
  std::vector<std::uint64_t> tables(bytes / sizeof(std::uint64_t) + 1);
  std::memset(tables.data(), 0x5a, tables.size() * sizeof(std::uint64_t));
  // Written once and then pushed out of the caches by a second buffer.
  std::vector<char> evict(std::size_t(64) << 20, 1);
  benchmark::DoNotOptimize(evict.data());
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t sum = 0;
  for (std::uint64_t w : tables) sum += w;
  benchmark::DoNotOptimize(sum);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WholeDatabaseLoad(benchmark::State& state) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  // Each class gets the weights the loader hands it.
  double none[ElementWeights::COUNT] = {0}, weights[ElementWeights::COUNT];
  DataClassRegistry::elementWeights(weights);
  std::vector<const double*> given((std::size_t)n);
  for (int i = 0; i < n; ++i) given[i] = ElementWeights::isElementClass(all[i].className) ? none : weights;
  // Every pass's records are kept, so the heap only ever grows; the first
  // pass is counted to know how many data sets one pass writes.
  std::vector<FXArray<Material>*> keep;
  double seconds = 0, heapBytes = 0, arrayBytes = 0;
  long sets = 0;
  int passes = 0;
  for (auto _ : state) {
    const size_t heapBefore = BenchSupport::bytesInUse();
    const size_t mappedBefore = BenchSupport::bytesMapped();
    long passSets = 0;
    // The first pass gets room for the whole database; the others as many
    // records as one pass wrote, and a few spare, as the loader sizes it.
    long records = WHOLE_DATABASE_RECORDS;
    while (sets < WHOLE_DATABASE_SETS) {
      FXArray<Material>* m = new FXArray<Material>((FXint)records);
      keep.push_back(m);
      long index = 0;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < n; ++i) all[i].assign(*m, &index, given[i]);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (passSets == 0) {
        passSets = BenchSupport::countSets(*m, index);
        records = index + 10;
      }
      if (passSets == 0) break;
      sets += passSets;
      ++passes;
    }
    heapBytes = (double)(BenchSupport::bytesInUse() - heapBefore);
    arrayBytes = (double)(BenchSupport::bytesMapped() - mappedBefore);
  }
  state.counters["data_sets"] = (double)sets;
  state.counters["load_s"] = seconds;
  state.counters["us_per_set"] = sets > 0 ? seconds / (double)sets * 1e6 : 0.0;
  state.counters["heap_MB"] = heapBytes / 1048576.0;
  state.counters["arrays_MB"] = arrayBytes / 1048576.0;
  const std::size_t tableBytes = DataClassRegistry::tableBytes() * (std::size_t)passes;
  const double floor = floorSeconds(tableBytes);
  state.counters["tables_MB"] = (double)tableBytes / 1048576.0;
  state.counters["floor_s"] = floor;
  state.counters["ratio_to_floor"] = floor > 0 ? seconds / floor : 0.0;
  // The records are left to the end of the process, as the program does.
}

}  // namespace

BENCHMARK(BM_WholeDatabaseLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
