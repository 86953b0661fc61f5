// Loading the built-in database: time and peak memory per 1,000 data sets,
// over every data class compiled in.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "bench/BenchSupport.h"
#include "loader/DatabaseLoader.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "catalog/ListBoxIDs.h"
#include "model/Material.h"

namespace {

double peakResidentMegabytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void loadOnce(FXArray<Material>& materials) {
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
  SetUpTabsAndListboxes::defineTabs(tabs);
  SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
  MaterialDatabase db = DatabaseLoader(21947).load(boxes);
  materials.adopt(db.materials);
}

void BM_LoadMaterialData(benchmark::State& state) {
  const double rssBefore = peakResidentMegabytes();
  long entries = 0, dataSets = 0;
  for (auto _ : state) {
    FXArray<Material> materials;
    loadOnce(materials);
    benchmark::DoNotOptimize(materials.data());
    state.PauseTiming();
    entries = materials.no();
    if (dataSets == 0) dataSets = BenchSupport::countSets(materials, materials.no());
    state.ResumeTiming();
  }
  const double thousands = dataSets / 1000.0;
  state.counters["entries"] = (double)entries;
  state.counters["data_sets"] = (double)dataSets;
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
  state.counters["peak_rss_MB_per_1000_sets"] =
      thousands > 0 ? (peakResidentMegabytes() - rssBefore) / thousands : 0.0;
  // Seconds per 1,000 data sets; 0 until data classes are compiled in.
  if (thousands > 0)
    state.counters["s_per_1000_sets"] = benchmark::Counter(
        thousands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  else
    state.counters["s_per_1000_sets"] = 0.0;
}

}  // namespace

BENCHMARK(BM_LoadMaterialData)->Unit(benchmark::kMillisecond);
