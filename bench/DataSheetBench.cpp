// Opening the data sheet of a material with 300 data sets, and displaying
// one data set at 500 temperatures.  Needs a display (run it under
// tests/support/with_display.sh); goal: each under 50 ms.
#include <benchmark/benchmark.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/MaterialDataForm.h"

namespace {

constexpr int NUM_PROPERTIES_USED = 10;
constexpr int ORIENTATIONS_PER_PROPERTY = 30;  // 10 x 30 = 300 data sets

FXApp* application() {
  static FXApp* app = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    app = new FXApp("DataSheetBench", "VORU");
    int argc = 1;
    char name[] = "DataSheetBench";
    char* argv[] = {name, nullptr};
    app->init(argc, argv);
    app->create();
  }
  return app;
}

// Temperature curves of 300 K to 5290 K: 500 points at 10 K.
Material largeMaterial() {
  Material m;
  m.setFullName("Benchmark alloy");
  m.setFullNamePlainText("Benchmark alloy");
  const int properties[NUM_PROPERTIES_USED] = {1, 2, 3, 5, 8, 9, 10, 11, 13, 16};
  const double x[4] = {300.0, 1000.0, 3000.0, 5290.0};
  const FXString eq[3] = {"1.0E-03x2 + 2.0E-02x + 1.0E+01", "3.0E-02x + 5.0E+00",
                          "-1.0E-06x3 + 2.0E-01x + 1.0E+00"};
  for (int p : properties)
    for (int k = 0; k < ORIENTATIONS_PER_PROPERTY; ++k)
      m.setData(p, 0, k, "solid", FXString().format("direction %d", k), "a note", "a reference",
                293.15, 3, EquationTypeEnums::POLYNOMINAL, x, eq, "");
  return m;
}

struct Records {
  MaterialDataFormOptions options;
  OutputOptions output;
  IterationOptions iteration;
  UnitOptions units;
  Records() {
    options.iMaterialProperty = DefinePropNames::THERMAL_CONDUCTIVITY;
    options.equationOutputFormat = UserOptionsEnums::DATA_FORMAT;
    iteration.temperatureIncrementForData = 10.0;
  }
};

MaterialDataForm* openSheet(FXApp* app, const Material& m, Records& r) {
  static FXMainWindow* owner = nullptr;
  if (!owner) {
    owner = new FXMainWindow(app, "owner");
    owner->create();
  }
  MaterialDataForm* sheet = new MaterialDataForm(owner, DataSheetSelection::NO_DATABASE,
                                                 UIColorsStruct{}, &r.options, 1);
  sheet->setData(m, false, true, false, 0, false, false, 3, 5.0, 0, false, 1000, nullptr, 10, "/tmp",
                 false, "", false, "", true, &r.output, &r.iteration, &r.units);
  sheet->create();
  return sheet;
}

void BM_OpenDataSheetOf300DataSets(benchmark::State& state) {
  FXApp* app = application();
  if (!app->getDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const Material m = largeMaterial();
  for (auto _ : state) {
    Records r;
    MaterialDataForm* sheet = openSheet(app, m, r);
    benchmark::DoNotOptimize(sheet);
    state.PauseTiming();
    delete sheet;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenDataSheetOf300DataSets)->Unit(benchmark::kMillisecond);

void BM_DisplayOneSetAt500Temperatures(benchmark::State& state) {
  FXApp* app = application();
  if (!app->getDisplay()) {
    state.SkipWithError("no display");
    return;
  }
  const Material m = largeMaterial();
  Records r;
  MaterialDataForm* sheet = openSheet(app, m, r);
  for (auto _ : state) {
    const bool shown = sheet->displaySelectedData();
    benchmark::DoNotOptimize(shown);
  }
  const FXString text = sheet->getText(MaterialDataForm::DATA_TAB)->getText();
  state.counters["lines"] = text.contains('\n') + 1;
  delete sheet;
}
BENCHMARK(BM_DisplayOneSetAt500Temperatures)->Unit(benchmark::kMillisecond);

}  // namespace
