// The load of the whole built-in database, measured once in a fresh process
// as the program does it at start-up: the program's loader runs every data
// class of its load order once and names every entry.  The heap grows as it
// does at start-up, so page faults and cold caches are counted for every
// data set.  The counts printed are those of the database loaded: entries
// (separator records included) and data sets.
//
// The floor is the time to read the compiled tables of the whole database
// once: as many bytes as the tables hold, from memory that no cache holds,
// summed word by word.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/BenchSupport.h"
#include "data/DataClassRegistry.h"

namespace {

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
  // The database is kept to the end of the process, as the program keeps it.
  static MaterialDatabase* kept = nullptr;
  double seconds = 0, heapBytes = 0, arrayBytes = 0;
  long entries = 0, sets = 0;
  for (auto _ : state) {
    const size_t heapBefore = BenchSupport::bytesInUse();
    const size_t mappedBefore = BenchSupport::bytesMapped();
    const auto start = std::chrono::steady_clock::now();
    kept = new MaterialDatabase(BenchSupport::loadRealDatabase());
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    heapBytes = (double)(BenchSupport::bytesInUse() - heapBefore);
    arrayBytes = (double)(BenchSupport::bytesMapped() - mappedBefore);
    entries = kept->materials.no();
    sets = BenchSupport::countSets(kept->materials, entries);
  }
  state.counters["entries"] = (double)entries;
  state.counters["data_sets"] = (double)sets;
  state.counters["load_s"] = seconds;
  state.counters["us_per_set"] = sets > 0 ? seconds / (double)sets * 1e6 : 0.0;
  state.counters["heap_MB"] = heapBytes / 1048576.0;
  state.counters["arrays_MB"] = arrayBytes / 1048576.0;
  const std::size_t tableBytes = DataClassRegistry::tableBytes();
  const double floor = floorSeconds(tableBytes);
  state.counters["tables_MB"] = (double)tableBytes / 1048576.0;
  state.counters["floor_s"] = floor;
  state.counters["ratio_to_floor"] = floor > 0 ? seconds / floor : 0.0;
}

}  // namespace

// One iteration: a second load in the same process would find the caches
// and the heap warm.
BENCHMARK(BM_WholeDatabaseLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
