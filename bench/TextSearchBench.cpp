// The main window's text and composition searches over the whole built-in
// database, loaded once by the program's loader: literature references
// (a word, and a word within years), every field (the search dialog's and
// the tool bar's quick search), every field with the references (names,
// designations, notes), and composition searches of an alloy, the glasses,
// the salts and the filled polymers.
//
// The first search of a process is measured in fresh processes (this
// program started again with --first-search=<search>), the later ones in
// this process.  The floor of a text search is one pass over each distinct text
// it compares, already in normal form, looking for the search text; that of
// a composition search the same comparison of amounts with ranges over the
// compositions the search compares, their compared parts cut out
// beforehand (bench/CompositionFloor.h).  floor_compared and floor_found
// are the texts or compositions a floor compares and finds; a composition
// floor finds the search's hits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/CompositionFloor.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/RecordIndex.h"
#include "model/MatsToExcludeEnum.h"
#include "model/SearchNormalForm.h"
#include "search/CompositionSearch.h"
#include "search/SearchText.h"
#include "search/TextSearchEngine.h"

namespace {

using Std = MaterialStandardsEnums;

const int FIRST_SEARCH_PROCESSES = 9;
const int LATER_RUNS = 15;

// What the floor of a search passes over.
enum Compared { REFERENCES, FIELDS, FIELDS_AND_REFERENCES, COMPOSITIONS };

struct Search {
  const char* name;
  Compared compared;
  int type;              ///< text searches
  const char* text;      ///< the text, or the composition query
  int startYear, endYear;
  CompositionSearch::Options composition;
};

std::vector<Search> searches() {
  CompositionSearch::Options none, byWeight, oxides, unknownFiller;
  byWeight.saltsByWeightPercent = true;
  oxides.includeComplexOxides = true;
  unknownFiller.includeUnknownFiller = true;
  return {
      {"references", REFERENCES, Std::SEARCH_REFERENCES, "handbook", 0, 0, none},
      {"references_1990_2000", REFERENCES, Std::SEARCH_REFERENCES, "metals", 1990, 2000, none},
      {"every_field", FIELDS, Std::SEARCH_ALL_NO_REFERENCES, "nickel", 0, 0, none},
      {"quick_search", FIELDS, SearchText::SEARCH_QUICK, "glass", 0, 0, none},
      {"fields_and_references", FIELDS_AND_REFERENCES, Std::SEARCH_ALL_WITH_REFERENCES, "annealed", 0, 0, none},
      {"composition_fe_cr", COMPOSITIONS, 0, "Fe|Cr 16.0000 20.0000 0 |Ni -10.0000 -10.0000 1 |", 0, 0, none},
      {"composition_glasses", COMPOSITIONS, 0, "Glasses|SiO2 30.0000 80.0000 0 |", 0, 0, oxides},
      {"composition_salts", COMPOSITIONS, 0, "Salts|LiF 40.0000 50.0000 0 |", 0, 0, byWeight},
      {"composition_filled", COMPOSITIONS, 0, "Filled|Filler 20.0000 30.0000 0 |", 0, 0, unknownFiller},
  };
}

MaterialDatabase& database() {
  static MaterialDatabase db = BenchSupport::loadRealDatabase();
  return db;
}

// The list boxes as the main window holds them once the database is in.
const ListBoxStruct* listBoxes() {
  static BenchSupport::ListBoxes lists;
  static bool filled = false;
  if (!filled) {
    for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
      lists.boxes[j].firstIndex = database().listBoxes[j].firstIndex;
      lists.boxes[j].lastIndex = database().listBoxes[j].lastIndex;
      lists.boxes[j].count = database().listBoxes[j].count;
    }
    lists.boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex = database().materials.no();
    lists.boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].lastIndex = database().materials.no() - 1;
    filled = true;
  }
  return lists.boxes;
}

double runMs(const Search& s, long* hits) {
  const auto start = std::chrono::steady_clock::now();
  long found = 0;
  if (s.compared == COMPOSITIONS) {
    found = (long)CompositionSearch::run(database().materials, listBoxes(), s.text, s.composition, 2000).indices.size();
  } else {
    static const bool exclude[MatsToExcludeEnum::NUM_GROUPS] = {};
    static const bool standards[Std::NUM_STANDARDS] = {};
    TextSearchEngine::Options o;
    o.listBoxes = listBoxes();
    o.excludeFromSearch = exclude;
    o.showStandardInName = standards;
    o.includeTitles = true;
    o.quoteTitles = true;
    o.startYear = s.startYear;
    o.endYear = s.endYear > 0 ? s.endYear : 5000;
    TextSearchEngine::Query q;
    q.type = s.type;
    q.searchAnywhere = true;
    q.text = s.text;
    found = (long)TextSearchEngine::run(database().materials, o, q).hits.size();
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (hits) *hits = found;
  return ms;
}

// The child: one load, then the first run of one search.
int firstSearchChild(const char* which) {
  const std::vector<Search> all = searches();
  const long k = std::strtol(which, nullptr, 10);
  if (k < 0 || k >= (long)all.size()) return 1;
  listBoxes();  // loads the database
  std::printf("%.6f\n", runMs(all[(size_t)k], nullptr));
  return 0;
}

// The texts a text search compares, each distinct one once, in normal form.
std::vector<std::string> comparedTexts(Compared compared) {
  std::set<std::string> distinct;
  std::vector<std::string> out;
  auto add = [&](const FXString& text) {
    std::string s(text.text(), (size_t)text.length());
    if (distinct.insert(s).second) out.push_back(s);
  };
  const FXArray<Material>& materials = database().materials;
  if (compared != REFERENCES)
    for (FXint i = 0; i < materials.no(); ++i) {
      const Material& m = materials[i];
      for (const FXString& f : {SearchNormalForm::convert(m.getFullNamePlainText(), false, false),
                                SearchNormalForm::designations(m), SearchNormalForm::otherNames(m),
                                SearchNormalForm::compoundName(m), SearchNormalForm::note(m)})
        add(f);
    }
  if (compared != FIELDS)
    for (std::uint32_t r = 0; r < RecordIndex::referenceCount(); ++r) {
      const RecordIndex::Text t = RecordIndex::reference(r).shown(true, true);
      add(SearchNormalForm::convert(FXString(t.chars, (FXint)t.length), false, false));
    }
  return out;
}

// What a floor compared and found: texts or materials.
struct Floor {
  double ms;
  std::size_t compared;
  long found;
};

template <class Pass>
Floor floorOf(std::size_t compared, Pass pass) {
  std::vector<double> times;
  long found = 0;
  for (int run = 0; run < LATER_RUNS; ++run) {
    const auto start = std::chrono::steady_clock::now();
    found = pass();
    benchmark::DoNotOptimize(found);
    times.push_back(BenchSupport::secondsSince(start) * 1e3);
  }
  return Floor{BenchSupport::median(times), compared, found};
}

Floor floorOf(const Search& s) {
  if (s.compared == COMPOSITIONS) {
    const CompositionFloor composition(database().materials, listBoxes(), s.text, s.composition);
    return floorOf(composition.compared(), [&composition] { return composition.pass(); });
  }
  const std::vector<std::string> texts = comparedTexts(s.compared);
  const std::string q = s.text;
  return floorOf(texts.size(), [&texts, &q] {
    long found = 0;
    for (const std::string& t : texts) found += t.find(q) != std::string::npos;
    return found;
  });
}

void BM_Search(benchmark::State& state) {
  const int which = (int)state.range(0);
  const Search s = searches()[(size_t)which];
  std::vector<double> first;
  for (auto _ : state) {
    state.PauseTiming();
    for (int p = 0; p < FIRST_SEARCH_PROCESSES; ++p) {
      std::vector<double> ms;
      const std::string argument = BenchSupport::FIRST_SEARCH_FLAG + std::to_string(which);
      if (!BenchSupport::numbersFromFreshProcess(argument.c_str(), &ms) || ms.size() != 1) {
        state.SkipWithError("the first-search process failed");
        return;
      }
      first.push_back(ms[0]);
    }
    state.ResumeTiming();
  }
  long hits = 0;
  listBoxes();  // loads the database
  runMs(s, &hits);
  std::vector<double> later;
  for (int run = 0; run < LATER_RUNS; ++run) later.push_back(runMs(s, nullptr));
  const Floor f = floorOf(s);
  const double floor = f.ms;
  state.SetLabel(s.name);
  state.counters["hits"] = (double)hits;
  state.counters["floor_compared"] = (double)f.compared;
  state.counters["floor_found"] = (double)f.found;
  state.counters["first_ms"] = BenchSupport::median(first);
  state.counters["later_ms"] = BenchSupport::median(later);
  state.counters["floor_ms"] = floor;
  state.counters["first_to_floor"] = floor > 0 ? BenchSupport::median(first) / floor : 0.0;
  state.counters["later_to_floor"] = floor > 0 ? BenchSupport::median(later) / floor : 0.0;
}

}  // namespace

BENCHMARK(BM_Search)->DenseRange(0, 8)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchSupport::mainWithFirstSearches(argc, argv, &firstSearchChild); }
