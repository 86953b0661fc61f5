// Time to write the compiled data classes into material records, per data
// set: the part of the database load that grows with the data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataClassRegistry.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace {

long countSets(const FXArray<Material>& m, long n) {
  long sets = 0;
  for (long i = 0; i < n; ++i)
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const Property* prop = m[(FXint)i].getProperty(p);
      if (!prop) continue;
      for (int q = 0; q < 86; ++q) {
        const Phase* ph = prop->getPhase(q);
        if (!ph) continue;
        if (ph->getDataSet()) ++sets;
        for (int r = 0; r < 64; ++r)
          if (ph->getOrientation(r) && ph->getOrientation(r)->getDataSet()) ++sets;
      }
    }
  return sets;
}

void BM_WriteDataClasses(benchmark::State& state) {
  int n = 0;
  const DataClassRegistry::Entry* all = DataClassRegistry::entries(n);
  double weights[103] = {0};
  long records = 0, sets = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FXArray<Material>* m = new FXArray<Material>(30000);
    state.ResumeTiming();
    long index = 0;
    for (int i = 0; i < n; ++i) all[i].assign(*m, &index, weights);
    state.PauseTiming();
    records = index;
    sets = countSets(*m, index);
    delete m;
    state.ResumeTiming();
  }
  state.counters["records"] = (double)records;
  state.counters["data_sets"] = (double)sets;
  state.counters["us_per_set"] =
      benchmark::Counter((double)sets * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WriteDataClasses)->Unit(benchmark::kMillisecond);

}  // namespace
