// The main window's text and composition searches over the whole built-in
// database, loaded once by the program's loader: literature references
// (a word, and a word within years), every field (the search dialog's and
// the tool bar's quick search), every field with the references (names,
// designations, notes), and composition searches of an alloy, the glasses,
// the salts and the filled polymers.
//
// The first search of a process is measured in fresh processes (this
// program started again with --first-search=<search>), the later ones in
// this process.  The floor of a text search is one pass over what the
// search compares, material by material as it visits them and up to the
// hits it stops at: each record's fields in normal form, as the compiled
// record index holds them, and the references of its data sets, each
// distinct one compared once (within the years, when the search has them);
// that of a composition search the same comparison of amounts with ranges
// over the compositions the search compares, their compared parts cut out
// beforehand (bench/CompositionFloor.h).  floor_compared are the texts and
// references a floor passes over, floor_found the materials it finds:
// those the search finds, or the benchmark fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/CompositionFloor.h"
#include "catalog/MaterialStandardsEnums.h"
#include "data/RecordIndex.h"
#include "model/MatsToExcludeEnum.h"
#include "model/MaterialDisplayName.h"
#include "model/SearchNormalForm.h"
#include "search/CompositionQuery.h"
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
  static BenchSupport::ListBoxes lists(database());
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

// What a text search compares, per material in the order it visits them,
// as it reads them: the fields of a record of the compiled record index in
// normal form (the haystack of any other material), and the references of
// a record's data sets, each distinct one compared once, in the normal form
// the search compares (with the years kept for a search within years).
struct TextFloor {
  std::string q;
  bool withFields = false, withReferences = false;
  std::vector<std::pair<const char*, std::uint32_t>> fields;  ///< into the index or `haystacks`
  std::vector<std::string> haystacks;
  std::vector<std::size_t> fieldsOf;  ///< material m's fields: [fieldsOf[m], fieldsOf[m + 1])
  std::vector<std::uint32_t> references;
  std::vector<std::size_t> referencesOf;
  std::vector<std::string> normalReference;  ///< by reference number
  bool years = false, startGiven = false, endGiven = false;
  int startYear = 0, endYear = 0;
  int limit = 2000;
  FXString qText;  ///< q, for the year check

  // Its first character found, then the rest compared.
  static bool occurs(const char* text, std::size_t length, const std::string& q) {
    if (q.empty()) return true;
    if (q.size() > length) return false;
    const char* end = text + (length - q.size()) + 1;
    for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, q[0], (std::size_t)(end - p)))); ++p)
      if (std::memcmp(p + 1, q.data() + 1, q.size() - 1) == 0) return true;
    return false;
  }

  // One pass: the materials found, up to the search's limit.
  long pass() const {
    std::vector<unsigned char> reference(normalReference.size(), 0);  // 1 differs, 2 matches
    long found = 0;
    const std::size_t materials = fieldsOf.size() - 1;
    for (std::size_t m = 0; m < materials && found < limit; ++m) {
      bool hit = false;
      for (std::size_t f = fieldsOf[m]; f < fieldsOf[m + 1] && !hit; ++f)
        hit = occurs(fields[f].first, fields[f].second, q);
      bool matched = false;
      for (std::size_t k = referencesOf[m]; k < referencesOf[m + 1]; ++k) {
        unsigned char& state = reference[references[k]];
        if (state == 0) state = matches(references[k]) ? 2 : 1;
        matched = matched || state == 2;
      }
      found += hit || matched;
    }
    return found;
  }

  bool matches(std::uint32_t r) const {
    const std::string& normal = normalReference[r];
    if (!occurs(normal.data(), normal.size(), q)) return false;
    return !years || CompositionQuery::getYearFromReference(FXString(normal.data(), (FXint)normal.size()), startGiven,
                                                            endGiven, startYear, endYear, qText);
  }
};

TextFloor textFloorOf(const Search& s) {
  TextFloor f;
  f.withFields = s.compared != REFERENCES;
  f.withReferences = s.compared != FIELDS;
  f.qText = f.withReferences ? SearchText::convertSearchString(s.text, false, false) : SearchText::convertSearchString(s.text);
  f.q = f.qText.text();
  // The year window as the search takes it: a start after 1800, an end
  // after 1800 and before this year.
  const int minYear = CompositionQuery::getMinYearForSearching();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  f.startYear = s.startYear;
  f.endYear = s.endYear > 0 ? s.endYear : 5000;
  f.startGiven = f.startYear > minYear;
  f.endGiven = f.endYear > minYear && f.endYear < local.tm_year + 1900;
  f.years = f.startGiven || f.endGiven;
  const bool titles = true, quoted = true;
  if (f.withReferences)
    for (std::uint32_t r = 0; r < RecordIndex::referenceCount(); ++r) {
      const RecordIndex::Reference ref = RecordIndex::reference(r);
      std::string normal;
      if (f.years) {
        const RecordIndex::Text shown = ref.shown(titles, quoted);
        SearchNormalForm::convert(shown.chars, (FXint)shown.length, false, true, &normal);
      } else {
        const RecordIndex::Text n = ref.normalForm(titles);
        normal.assign(n.chars, n.length);
      }
      f.normalReference.push_back(normal);
    }
  static const bool standards[Std::NUM_STANDARDS] = {};
  const FXArray<Material>& materials = database().materials;
  f.haystacks.reserve((std::size_t)materials.no());
  for (FXint i = 0; i < materials.no(); ++i) {
    const Material& m = materials[i];
    const RecordIndex::Record r = RecordIndex::of(m);
    f.fieldsOf.push_back(f.fields.size());
    f.referencesOf.push_back(f.references.size());
    const int box = m.getListBoxIndex();
    const bool withComposition = box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES && listBoxes()[box].compositionInTextSearch;
    if (f.withFields && r && r.plainName() == m.getFullNamePlainText()) {
      std::vector<RecordIndex::Field> read = {RecordIndex::NAME, RecordIndex::DESIGNATIONS, RecordIndex::OTHER_NAMES};
      if (f.withReferences) {
        read.push_back(RecordIndex::NOTE);
      } else {
        read.push_back(RecordIndex::COMPOUND);
        read.push_back(RecordIndex::NOTE);
        if (withComposition) read.push_back(RecordIndex::COMPOSITION);
      }
      for (RecordIndex::Field field : read) f.fields.emplace_back(r.field(field).chars, r.field(field).length);
    } else if (f.withFields) {
      const FXString name = MaterialDisplayName::of(m, false, standards);
      const FXString haystack = SearchText::haystack(m, s.type, name, withComposition);
      f.haystacks.emplace_back(haystack.text(), (std::size_t)haystack.length());
      f.fields.emplace_back(f.haystacks.back().data(), (std::uint32_t)f.haystacks.back().size());
    }
    if (f.withReferences && r && r.setsIndexed() && !r.isSeparator())
      for (std::uint32_t k = 0; k < r.setCount(); ++k) f.references.push_back(r.referenceOfSet(k).reference);
  }
  f.fieldsOf.push_back(f.fields.size());
  f.referencesOf.push_back(f.references.size());
  return f;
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
  const TextFloor texts = textFloorOf(s);
  return floorOf(texts.fields.size() + texts.references.size(), [&texts] { return texts.pass(); });
}

void BM_Search(benchmark::State& state) {
  const int which = (int)state.range(0);
  const Search s = searches()[(size_t)which];
  std::vector<double> first;
  for (auto _ : state) {
    state.PauseTiming();
    for (int p = 0; p < FIRST_SEARCH_PROCESSES; ++p) {
      std::vector<double> ms;
      if (!BenchSupport::numbersOfFirstSearch(which, 1, &ms)) {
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
  if (f.found != hits) state.SkipWithError("the floor found other materials than its search");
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
