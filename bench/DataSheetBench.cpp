// The data sheet as a user opens it: a real record of the built-in
// database, loaded by the program's loader, its sheet made, shown and drawn
// (until the window is on the screen and every expose of it handled).  The
// records are the one with the most data sets and 21 picked with a fixed
// seed; each is opened twice, first with its data tree still to be built
// (as the first open of a session builds it) and then again.  The floor is
// a dialog of the sheet's size showing the same data text in a text
// widget, shown and drawn: what any window of that text costs.
//
// And displaying one data set at 500 temperatures, on a made-up material
// with 300 data sets.  Needs a display (run it under
// tests/support/with_display.sh); goal: each under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/WindowDrawn.h"
#include "catalog/DefinePropNames.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/MaterialDataForm.h"

namespace {

constexpr int NUM_PROPERTIES_USED = 10;
constexpr int ORIENTATIONS_PER_PROPERTY = 30;  // 10 x 30 = 300 data sets

FXApp* application() { return WindowDrawn::application(); }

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

typedef std::chrono::steady_clock Clock;

const int SAMPLED_RECORDS = 21;
const unsigned SEED = 1;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

MaterialDatabase& database() {
  static MaterialDatabase db = BenchSupport::loadRealDatabase();
  return db;
}

// The record with the most data sets first, then the sampled ones.
std::vector<FXint> recordsToOpen() {
  const FXArray<Material>& m = database().materials;
  std::vector<FXint> deferred;
  FXint largest = -1;
  long most = -1;
  for (FXint i = 0; i < m.no(); ++i) {
    if (!m[i].hasDeferredTree()) continue;
    deferred.push_back(i);
    if (BenchSupport::indexedSets(m[i]) > most) {
      most = BenchSupport::indexedSets(m[i]);
      largest = i;
    }
  }
  std::mt19937 pick(SEED);
  std::shuffle(deferred.begin(), deferred.end(), pick);
  std::vector<FXint> out{largest};
  for (FXint i : deferred)
    if ((int)out.size() <= SAMPLED_RECORDS && i != largest) out.push_back(i);
  return out;
}

// Opens the record's sheet, shows it and waits until it is drawn; the
// milliseconds that took, and the sheet's size and data text.
struct Opened {
  double ms;
  FXint width, height;
  FXString text;
};
Opened openAndDraw(FXApp* app, const Material& m) {
  Records r;
  const Clock::time_point start = Clock::now();
  MaterialDataForm* sheet = openSheet(app, m, r);
  sheet->show(PLACEMENT_OWNER);
  const bool drawn = WindowDrawn::waitUntilDrawn(sheet);
  Opened o{drawn ? msSince(start) : -1.0, sheet->getWidth(), sheet->getHeight(),
           sheet->getText(MaterialDataForm::DATA_TAB)->getText()};
  delete sheet;
  WindowDrawn::waitUntilDrawn(app->getRootWindow());
  return o;
}

double textWindowMs(FXApp* app, const Opened& like) {
  const Clock::time_point start = Clock::now();
  FXDialogBox* box = new FXDialogBox(app, "floor", DECOR_ALL, 0, 0, like.width, like.height);
  FXText* text = new FXText(box, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  text->setText(like.text);
  box->create();
  box->show(PLACEMENT_SCREEN);
  WindowDrawn::waitUntilDrawn(box);
  const double took = msSince(start);
  delete box;
  return took;
}

void BM_OpenARealDataSheetAndDrawIt(benchmark::State& state) {
  FXApp* app = application();
  if (!app) {
    state.SkipWithError("no display");
    return;
  }
  const std::vector<FXint> records = recordsToOpen();
  std::vector<double> first, again, floor;
  double largestFirst = 0, largestAgain = 0, largestFloor = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < records.size(); ++k) {
      const Material& m = database().materials[records[k]];
      const Opened o = openAndDraw(app, m);
      const double a = openAndDraw(app, m).ms;
      const double f = textWindowMs(app, o);
      if (o.ms < 0 || a < 0 || m.hasDeferredTree()) {
        state.SkipWithError("a sheet was not drawn");
        return;
      }
      if (k == 0) {
        largestFirst = o.ms;
        largestAgain = a;
        largestFloor = f;
      }
      first.push_back(o.ms);
      again.push_back(a);
      floor.push_back(f);
    }
  }
  using BenchSupport::median;
  state.counters["records"] = (double)records.size();
  state.counters["largest_sets"] = (double)BenchSupport::indexedSets(database().materials[records[0]]);
  state.counters["largest_first_ms"] = largestFirst;
  state.counters["largest_again_ms"] = largestAgain;
  state.counters["largest_floor_ms"] = largestFloor;
  state.counters["first_ms"] = median(first);
  state.counters["again_ms"] = median(again);
  state.counters["floor_ms"] = median(floor);
  state.counters["first_to_floor"] = median(floor) > 0 ? median(first) / median(floor) : 0.0;
}
BENCHMARK(BM_OpenARealDataSheetAndDrawIt)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DisplayOneSetAt500Temperatures(benchmark::State& state) {
  FXApp* app = application();
  if (!app) {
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
