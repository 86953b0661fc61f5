// Start-up cost of the data model: builds 20,000 materials with 10 curve data
// sets each through the public data-entry setters, as the data definitions
// do, and reports the time and the heap memory per data set.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

const int NUM_MATERIALS = 20000;
const int SETS_PER_MATERIAL = 10;

// Texts of the size the database carries: a note, a reference of two
// citations and three polynomial segments.
const char* NOTE = "typical values for annealed material, measured in an inert atmosphere";
const char* REFERENCE =
    "J. Smith and K. Jones, TT(Thermophysical properties of alloys)TT, Handbook of Materials, "
    "Vol. 2, 1998|||Company data sheet, 2005";

void fillCurve(double* x, FXString* equations) {
  x[0] = 293.15;
  x[1] = 500.0;
  x[2] = 900.0;
  x[3] = 1400.0;
  equations[0] = "1.234567890123e+01 + 2.345678901234e-03*x - 3.456789012345e-07*x^2";
  equations[1] = "1.111111111111e+01 + 4.444444444444e-03*x - 5.555555555555e-07*x^2";
  equations[2] = "9.876543210987e+00 + 6.666666666666e-03*x - 7.777777777777e-07*x^2";
}

void buildMaterials(FXArray<Material>& materials) {
  double x[21];
  FXString equations[20];
  fillCurve(x, equations);
  materials.no(NUM_MATERIALS);
  for (int i = 0; i < NUM_MATERIALS; ++i) {
    Material& m = materials[i];
    m.setUniqueID(i + 1);
    m.setFullName("AISI 304 stainless steel, annealed");
    for (int p = 0; p < SETS_PER_MATERIAL / 2; ++p)
      m.setData(p, 0, PhaseOrientationNames::SOLID_PHASE, NOTE, REFERENCE, 0.0, 3,
                EquationTypeEnums::POLYNOMINAL, x, equations,
                PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
    for (int r = 0; r < SETS_PER_MATERIAL / 2; ++r)
      m.setData(13, 0, r, PhaseOrientationNames::SOLID_PHASE, "longitudinal", NOTE, REFERENCE,
                293.15, 3, EquationTypeEnums::POLYNOMINAL, x, equations, 1e-3,
                PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  }
}

size_t heapInUse() { return BenchSupport::bytesInUse(); }

void BM_BuildMaterials(benchmark::State& state) {
  const double sets = double(NUM_MATERIALS) * SETS_PER_MATERIAL;
  double bytesPerSet = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    FXArray<Material> materials;
    buildMaterials(materials);
    bytesPerSet = double(heapInUse() - before) / sets;
    benchmark::DoNotOptimize(materials.data());
    state.PauseTiming();
    materials.clear();
    state.ResumeTiming();
  }
  state.counters["data_sets"] = sets;
  state.counters["ns_per_set"] =
      benchmark::Counter(sets * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_set"] = bytesPerSet;
}

}  // namespace

BENCHMARK(BM_BuildMaterials)->Unit(benchmark::kMillisecond);
