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
// same size, shown and drawn.  The floor's search must find the materials
// the list shows, or the benchmark fails.
//
// Each later search starts once the window has settled, as a user's next
// search does: the list of the search before is gone and the main window
// has drawn again where it lay.  Started at once, a search also timed that
// (33 ms where the first took 21 ms): the program's later searches are not
// slower than its first.
//
// Then the property listings of the Materials menu, as the user writes
// them: the peak of the resident memory (VmHWM) before them and during
// them, and what a quick search adds to the resident memory after them
// beside what the first search added before them.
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
// What the first search of the program added to its resident memory.
double firstSearchGrowthMB = 0;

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
  double residentGrowthMB = 0;  ///< what the search added to the resident memory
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
    const double resident = BenchSupport::residentMB();
    const Clock::time_point start = Clock::now();
    window->handle(field, FXSEL(SEL_KEYRELEASE, Voru::ID_QUICK_SEARCH), &event);
    run.ms = drawnSeen ? ms(start, warned) + ms(answered, drawn) : -1;
    run.residentGrowthMB = BenchSupport::residentMB() - resident;
  }
  // As the user's next search comes: the list's window gone, the main
  // window drawn again.
  WindowDrawn::waitUntilDrawn(window);
  return run;
}

// The rows a list shows of hits: each material's Unicode name (when the
// program shows them and it has one) or plain name, then the designation.
std::vector<FXString> rowsOf(const Voru* window, const std::vector<TextSearchEngine::Hit>& hits) {
  std::vector<FXString> rows;
  for (const TextSearchEngine::Hit& h : hits) {
    const Material& m = window->getMaterials()[(FXint)h.index];
    const bool unicode = window->getSettings().useUnicodeSymbols && !m.getUnicodeName().empty();
    rows.push_back(FoxCompat::drawableText((unicode ? m.getUnicodeName() : m.getFullNamePlainText()) + h.designation));
  }
  return rows;
}

// Whether two lists hold the same rows, in whatever order.
bool sameRows(std::vector<FXString> a, std::vector<FXString> b) {
  auto before = [](const FXString& x, const FXString& y) { return compare(x, y) < 0; };
  std::sort(a.begin(), a.end(), before);
  std::sort(b.begin(), b.end(), before);
  return a == b;
}

double searchAloneMs(const Voru* window, std::vector<FXString>* rows) {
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
  const TextSearchEngine::Result found = TextSearchEngine::run(window->getMaterials(), o, q);
  const double took = ms(start, Clock::now());
  if (rows) *rows = rowsOf(window, found.hits);
  return took;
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
  std::vector<FXString> floorRows;
  for (int run = 0; run < LATER_RUNS; ++run) {
    search.push_back(searchAloneMs(window, run == 0 ? &floorRows : nullptr));
    list.push_back(plainListMs(window, first));
  }
  if (!sameRows(floorRows, first.rows)) {
    state.SkipWithError("the floor's search found other materials than the list shows");
    return;
  }
  firstSearchGrowthMB = first.residentGrowthMB;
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
  state.counters["first_rss_grown_MB"] = first.residentGrowthMB;
}

// The peak of the resident memory (VmHWM) starts again from what is
// resident now.
void resetPeak() {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// Materials > the property listings, its message answered; then a quick
// search.  Runs after BM_QuickSearch, in the same program.
void BM_QuickSearchAfterListings(benchmark::State& state) {
  if (!WindowDrawn::application()) {
    state.SkipWithError("no display (run under tests/support/with_display.sh)");
    return;
  }
  Voru* window = mainWindow();
  double peakBefore = 0, peakDuring = 0, residentBefore = 0, listingsMs = 0;
  Run after;
  for (auto _ : state) {
    peakBefore = BenchSupport::peakResidentMB();
    residentBefore = BenchSupport::residentMB();
    resetPeak();
    {
      WindowDrawn::ModalAnswers answers(
          [](FXTopWindow* modal) { modal->handle(modal, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr); });
      const Clock::time_point start = Clock::now();
      window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_WRITE_PROPERTY_FILES), nullptr);
      listingsMs = ms(start, Clock::now());
    }
    peakDuring = BenchSupport::peakResidentMB();
    WindowDrawn::waitUntilDrawn(window);
    after = quickSearch(window);
  }
  if (after.ms < 0 || after.rows.size() != EXPECTED_ROWS) state.SkipWithError("the results list did not come up");
  state.counters["listings_ms"] = listingsMs;
  state.counters["peak_before_MB"] = peakBefore;
  state.counters["rss_before_listings_MB"] = residentBefore;
  state.counters["peak_during_listings_MB"] = peakDuring;
  state.counters["search_rss_grown_MB"] = after.residentGrowthMB;
  state.counters["first_search_rss_grown_MB"] = firstSearchGrowthMB;
  BenchSupport::removeFolder(home);
}

}  // namespace

BENCHMARK(BM_QuickSearch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickSearchAfterListings)->Iterations(1)->Unit(benchmark::kMillisecond);
