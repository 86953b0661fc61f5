// The quick search of the main window over the whole built-in database, as
// a user makes it: "glass" typed into the tool bar's field and Return
// released, until the results list of its 2,000 hits is on the screen and
// drawn.  The search holds more hits than the list shows, so a warning
// comes up between: the time the user spends on it is left out (the time
// to the warning plus the time from its answer to the list drawn).  The
// first search of the process and the later ones are reported apart.
//
// The floor is the search itself (the program's engine, over the same
// materials) and a plain list of the same 2,000 rows in a dialog of the
// same size, shown and drawn.
//
// Needs a display: run it under tests/support/with_display.sh.
#include <benchmark/benchmark.h>

#include <fxkeys.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "bench/BenchSupport.h"
#include "bench/WindowDrawn.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/MatsToExcludeEnum.h"
#include "search/PopUpMatLists.h"
#include "search/SearchText.h"
#include "search/TextSearchEngine.h"

namespace {

typedef std::chrono::steady_clock Clock;

const char* const TEXT = "glass";
const int LATER_RUNS = 11;
const std::size_t EXPECTED_ROWS = 2000;

double ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// A fresh settings folder: the program's own defaults.
char home[] = "/tmp/voru-quick-search-XXXXXX";

Voru* mainWindow() {
  static Voru* window = WindowDrawn::drawnInFreshHome<Voru>(home);
  return window;
}

struct Run {
  double ms = 0;
  std::vector<FXString> rows;
  FXint width = 0, height = 0;
};

// One quick search, from Return released to the results list drawn.
Run quickSearch(Voru* window) {
  Run run;
  Clock::time_point warned, answered, drawn;
  bool drawnSeen = false;
  {
    WindowDrawn::ModalAnswers answers([&](FXTopWindow* modal) {
      if (modal->isMemberOf(FXMETACLASS(PopUpMatLists))) {
        WindowDrawn::waitUntilDrawn(modal);
        drawn = Clock::now();
        drawnSeen = true;
        FXList* list = static_cast<PopUpMatLists*>(modal)->getList();
        for (int r = 0; list && r < list->getNumItems(); ++r) run.rows.push_back(list->getItemText(r));
        run.width = modal->getWidth();
        run.height = modal->getHeight();
        modal->handle(modal, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
      } else {
        warned = Clock::now();
        modal->handle(modal, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
        answered = Clock::now();
      }
    });
    FXTextField* field = window->getQuickSearchField();
    field->setText(TEXT);
    FXEvent event{};
    event.type = SEL_KEYRELEASE;
    event.code = KEY_Return;
    const Clock::time_point start = Clock::now();
    window->handle(field, FXSEL(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH), &event);
    run.ms = drawnSeen ? ms(start, warned) + ms(answered, drawn) : -1;
  }
  return run;
}

double searchAloneMs(const Voru* window) {
  static const bool exclude[MatsToExcludeEnum::NUM_GROUPS] = {};
  static const bool standards[MaterialStandardsEnums::NUM_STANDARDS] = {};
  static BenchSupport::ListBoxes lists;
  TextSearchEngine::Options o;
  o.listBoxes = lists.boxes;
  o.excludeFromSearch = exclude;
  o.showStandardInName = standards;
  TextSearchEngine::Query q;
  q.type = SearchText::SEARCH_QUICK;
  q.searchAnywhere = true;
  q.text = TEXT;
  const Clock::time_point start = Clock::now();
  benchmark::DoNotOptimize(TextSearchEngine::run(window->getMaterials(), o, q).hits.size());
  return ms(start, Clock::now());
}

// A dialog of the list's size with a plain list of the same rows, from
// construction to drawn.
double plainListMs(Voru* window, const Run& like) {
  const Clock::time_point start = Clock::now();
  FXDialogBox* box = new FXDialogBox(window, "Search results", DECOR_ALL, 0, 0, like.width, like.height);
  FXList* list = new FXList(box, nullptr, 0, LIST_BROWSESELECT | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  for (const FXString& row : like.rows) list->appendItem(row);
  box->create();
  box->show(PLACEMENT_OWNER);
  WindowDrawn::waitUntilDrawn(box);
  const double took = ms(start, Clock::now());
  delete box;
  return took;
}

void BM_QuickSearch(benchmark::State& state) {
  if (!WindowDrawn::application()) {
    state.SkipWithError("no display (run under tests/support/with_display.sh)");
    return;
  }
  Voru* window = mainWindow();
  Run first;
  std::vector<double> later, search, list;
  for (auto _ : state) {
    first = quickSearch(window);
    for (int run = 0; run < LATER_RUNS; ++run) later.push_back(quickSearch(window).ms);
  }
  if (first.ms < 0 || first.rows.size() != EXPECTED_ROWS) {
    state.SkipWithError("the results list did not come up with 2,000 rows");
    return;
  }
  for (int run = 0; run < LATER_RUNS; ++run) {
    search.push_back(searchAloneMs(window));
    list.push_back(plainListMs(window, first));
  }
  using BenchSupport::median;
  state.counters["rows"] = (double)first.rows.size();
  state.counters["first_ms"] = first.ms;
  state.counters["later_ms"] = median(later);
  state.counters["later_min_ms"] = *std::min_element(later.begin(), later.end());
  state.counters["search_floor_ms"] = median(search);
  state.counters["list_floor_ms"] = median(list);
  const double floor = median(search) + median(list);
  state.counters["floor_ms"] = floor;
  state.counters["later_to_floor"] = floor > 0 ? median(later) / floor : 0.0;
  BenchSupport::removeFolder(home);
}

}  // namespace

BENCHMARK(BM_QuickSearch)->Iterations(1)->Unit(benchmark::kMillisecond);
