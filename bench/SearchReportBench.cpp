// A Search/Report run with three property limits over a database of the
// whole database's size: the compiled data classes are written again and
// again into one material array until it holds as many data sets as the
// whole database (about 230,000), then one Search visits every material.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchSupport.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UnitsDefinitions.h"
#include "data/DataClassRegistry.h"
#include "search/SearchReportEngine.h"

namespace {

const long WHOLE_DATABASE_SETS = 230000;
const long CAPACITY = 60000;

// Fills the array pass by pass; returns the number of records written.
long buildWholeDatabase(FXArray<Material>& m, long* sets) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  double weights[103] = {0};
  m.no(CAPACITY);
  long index = 0;
  *sets = 0;
  while (*sets < WHOLE_DATABASE_SETS) {
    const long start = index;
    for (int i = 0; i < n && index < CAPACITY - 2000; ++i) all[i].assign(m, &index, weights);
    const long passSets = BenchSupport::countSets(m, index) - *sets;
    if (passSets <= 0 || index == start) break;
    *sets += passSets;
  }
  return index;
}

void BM_SearchReportThreeLimits(benchmark::State& state) {
  static FXArray<Material> materials;
  static long sets = 0;
  static const long count = buildWholeDatabase(materials, &sets);
  SearchReportQuery q;
  q.searchMode = true;
  const int ids[3] = {DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY,
                      DefinePropNames::ELASTIC_MODULUS};
  for (int id : ids) {
    SearchReportQuery::Included p;
    p.id = id;
    p.lowerText = "0";
    p.upperText = "1e30";
    p.optional = true;
    q.standard.push_back(p);
  }
  q.temperature = "293";
  q.temperatureRange = "10";
  q.ranges.push_back({0, count - 1});
  UnitsDefinitions units;
  int unitIndex[54] = {};
  SearchReportOptions options;
  double ms = 0;
  size_t rows = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    SearchReportEngine::Table t = SearchReportEngine::run(q, materials, units, unitIndex, &options);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rows = t.rows.size();
    benchmark::DoNotOptimize(t);
  }
  state.counters["materials"] = (double)count;
  state.counters["data_sets"] = (double)sets;
  state.counters["rows"] = (double)rows;
  state.counters["run_ms"] = ms;
}

}  // namespace

BENCHMARK(BM_SearchReportThreeLimits)->Iterations(20)->Unit(benchmark::kMillisecond);
