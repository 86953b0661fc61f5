// Loading the built-in database again and again in one process: the lazy
// load the program makes at start-up (lazy_load_ms, the median over the
// loads, and the benchmark's time; the data trees the compiled record index
// marks are left to be built when first read), then, outside the
// benchmark's time, the build of every tree it left (build_every_tree_ms).  The counts are
// those of one load: entries, the data sets the index lists for them
// (counted without building a tree) and the trees and sets the load left.
// The peak resident memory (VmHWM) is that of the process's first load,
// lazy and then with every tree built, beside the heap that load took: the
// repeated loads and builds leave the heap larger each time.  The sets the
// index lists for the records must be those it counts in all, or the
// benchmark fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/BenchSupport.h"

namespace {

void BM_LoadMaterialData(benchmark::State& state) {
  // Of the process's first load (the benchmark is run more than once).
  static double firstLazyPeak = 0, firstBuiltPeak = 0, firstHeap = -1;
  long entries = 0, sets = 0;
  BenchSupport::Deferred deferred;
  std::vector<double> lazyMs, buildMs;
  for (auto _ : state) {
    const std::size_t heapBefore = BenchSupport::bytesInUse() + BenchSupport::bytesMapped();
    auto start = std::chrono::steady_clock::now();
    MaterialDatabase* db = new MaterialDatabase(BenchSupport::loadRealDatabase());
    lazyMs.push_back(BenchSupport::secondsSince(start) * 1e3);
    benchmark::DoNotOptimize(db->materials.data());
    // The build and the release of the trees are no part of the lazy load.
    state.PauseTiming();
    if (buildMs.empty()) {
      entries = db->materials.no();
      sets = BenchSupport::indexedSets(db->materials);
      deferred = BenchSupport::deferredOf(db->materials);
    }
    if (firstLazyPeak == 0) firstLazyPeak = BenchSupport::peakResidentMB();
    if (firstHeap < 0)
      firstHeap = (double)(BenchSupport::bytesInUse() + BenchSupport::bytesMapped() - heapBefore) / 1048576.0;
    start = std::chrono::steady_clock::now();
    BenchSupport::buildEveryTree(db->materials);
    buildMs.push_back(BenchSupport::secondsSince(start) * 1e3);
    if (firstBuiltPeak == 0) firstBuiltPeak = BenchSupport::peakResidentMB();
    delete db;
    state.ResumeTiming();
  }
  if (sets != (long)RecordIndex::setCount()) state.SkipWithError("the sets the index lists are not those it counts");
  state.counters["entries"] = (double)entries;
  state.counters["indexed_sets"] = (double)sets;
  state.counters["deferred_trees"] = (double)deferred.trees;
  state.counters["deferred_sets"] = (double)deferred.sets;
  state.counters["lazy_load_ms"] = BenchSupport::median(lazyMs);
  state.counters["build_every_tree_ms"] = BenchSupport::median(buildMs);
  state.counters["first_lazy_load_heap_MB"] = firstHeap;
  state.counters["first_lazy_load_peak_rss_MB"] = firstLazyPeak;
  state.counters["first_full_build_peak_rss_MB"] = firstBuiltPeak;
}

}  // namespace

BENCHMARK(BM_LoadMaterialData)->Unit(benchmark::kMillisecond);
