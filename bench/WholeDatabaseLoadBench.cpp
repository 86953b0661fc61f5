// The load of the whole built-in database, measured once in a fresh process
// as the program does it at start-up: the program's loader runs every data
// class of its load order once and names every entry, and leaves the data
// trees the compiled record index marks to be built when first read
// (lazy_load_s).  Then the build of every tree it left, as a first read of
// every record would build them (build_every_tree_s): the rest of a full
// load.  The heap grows as it does at start-up, so page faults and cold
// caches are counted.  The counts are those of the database loaded: entries
// (separator records included), the data sets the index lists for them
// (indexed_sets, counted without building a tree), and the trees the load
// left with their sets.  The sets the index lists must be those it counts
// in all and those the built trees hold, or the benchmark fails.  Beside
// the heap: the memory resident after the lazy load and its peak until
// then (VmRSS, VmHWM), and the peak once every tree is built.
//
// The floor is the time to read the compiled tables of the whole database
// once: as many bytes as the tables hold, from memory that no cache holds,
// summed word by word.  Only the full load reads every table, so it is the
// full load that is compared with it.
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
  return BenchSupport::secondsSince(start);
}

void BM_WholeDatabaseLoad(benchmark::State& state) {
  // The database is kept to the end of the process, as the program keeps it.
  static MaterialDatabase* kept = nullptr;
  double lazySeconds = 0, buildSeconds = 0, heapBytes = 0, arrayBytes = 0, treeHeapBytes = 0;
  double lazyResident = 0, lazyPeak = 0, builtPeak = 0;
  long entries = 0, sets = 0, treeSets = 0;
  BenchSupport::Deferred deferred;
  for (auto _ : state) {
    const size_t heapBefore = BenchSupport::bytesInUse();
    const size_t mappedBefore = BenchSupport::bytesMapped();
    auto start = std::chrono::steady_clock::now();
    kept = new MaterialDatabase(BenchSupport::loadRealDatabase());
    lazySeconds = BenchSupport::secondsSince(start);
    heapBytes = (double)(BenchSupport::bytesInUse() - heapBefore);
    arrayBytes = (double)(BenchSupport::bytesMapped() - mappedBefore);
    lazyResident = BenchSupport::residentMB();
    lazyPeak = BenchSupport::peakResidentMB();
    entries = kept->materials.no();
    sets = BenchSupport::indexedSets(kept->materials);
    deferred = BenchSupport::deferredOf(kept->materials);
    const size_t heapLazy = BenchSupport::bytesInUse();
    start = std::chrono::steady_clock::now();
    BenchSupport::buildEveryTree(kept->materials);
    buildSeconds = BenchSupport::secondsSince(start);
    treeHeapBytes = (double)(BenchSupport::bytesInUse() - heapLazy);
    builtPeak = BenchSupport::peakResidentMB();
    treeSets = BenchSupport::countSets(kept->materials, kept->materials.no());
  }
  if (sets != (long)RecordIndex::setCount() || treeSets != sets)
    state.SkipWithError("the sets the index lists are not those it counts or the trees hold");
  state.counters["entries"] = (double)entries;
  state.counters["indexed_sets"] = (double)sets;
  state.counters["lazy_load_s"] = lazySeconds;
  state.counters["index_sets"] = (double)RecordIndex::setCount();
  state.counters["tree_sets"] = (double)treeSets;
  state.counters["heap_MB"] = heapBytes / 1048576.0;
  state.counters["rss_MB"] = lazyResident;
  state.counters["peak_MB"] = lazyPeak;
  state.counters["built_peak_MB"] = builtPeak;
  state.counters["arrays_MB"] = arrayBytes / 1048576.0;
  state.counters["deferred_trees"] = (double)deferred.trees;
  state.counters["deferred_sets"] = (double)deferred.sets;
  state.counters["build_every_tree_s"] = buildSeconds;
  state.counters["build_us_per_deferred_set"] = deferred.sets > 0 ? buildSeconds / (double)deferred.sets * 1e6 : 0.0;
  state.counters["tree_heap_MB"] = treeHeapBytes / 1048576.0;
  const std::size_t tableBytes = DataClassRegistry::tableBytes();
  const double floor = floorSeconds(tableBytes);
  state.counters["tables_MB"] = (double)tableBytes / 1048576.0;
  state.counters["floor_s"] = floor;
  state.counters["full_load_to_floor"] = floor > 0 ? (lazySeconds + buildSeconds) / floor : 0.0;
}

}  // namespace

// One iteration: a second load in the same process would find the caches
// and the heap warm.
BENCHMARK(BM_WholeDatabaseLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
