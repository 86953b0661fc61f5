// The searches over the whole built-in database give exactly the results
// they gave when these digests were recorded: every row, every value and
// their order, for Search/Report queries of every property and condition
// kind, text searches of every field and composition searches of every
// base.  A faster engine must not change a single character of what a user
// sees.
//
// The digests are in fixtures/WholeDatabaseSearches.txt.  When the data
// change on purpose, write them again with
//   VORU_WRITE_SEARCH_DIGESTS=<file> test_search --gtest_filter='WholeDatabaseSearches*'
// from a build whose searches are known to be right, and compare.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UnitsDefinitions.h"
#include "model/DataSetOrder.h"
#include "loader/SetUpTabsAndListboxes.h"
#include "model/MatsToExcludeEnum.h"
#include "search/CompositionSearch.h"
#include "search/SearchReportEngine.h"
#include "search/SearchText.h"
#include "search/TextSearchEngine.h"
#include "support/DataTestSupport.h"

namespace {

using Std = MaterialStandardsEnums;

// FNV-1a over everything a search gives back, each text ended by a unit mark.
class Digest {
public:
  // Each byte is mixed into the running state, so the digest depends on the order of the calls as
  // well as on the values. The mark after each text keeps neighbours apart: "ab" followed by "c"
  // gives another digest than "a" followed by "bc", and an empty text still counts.
  void add(const char* bytes, std::size_t n) {
    // The cast to unsigned char keeps bytes above 127 from being sign-extended, which would flip
    // the upper bits of the state and make the digest depend on whether the platform's char is
    // signed.
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ (unsigned char)bytes[i]) * 1099511628211ull;
    end();
  }
  void add(const FXString& text) { add(text.text(), (std::size_t)text.length()); }
  // Numbers are digested as decimal text, so the width and byte order of a long have no influence
  // on the result.
  void add(long number) {
    const std::string text = std::to_string(number);
    add(text.c_str(), text.size());
  }
  // Sixteen hex digits with leading zeros, plus the terminating null, fill the 17 characters. The
  // fixed width has no blanks, so the digest reads back as one field of the fixture.
  std::string hex() const {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", (unsigned long long)h_);
    return out;
  }

private:
  void end() { h_ = (h_ ^ 0x1f) * 1099511628211ull; }
  std::uint64_t h_ = 1469598103934665603ull;
};

// One recorded search: its number of rows (or hits) and its digest.
struct Outcome {
  // The row count is kept beside the digest because it tells a reader of a failed test whether
  // rows were gained or lost, which a digest cannot.
  long rows = 0;
  std::string digest;
};

// The order of the add() calls is part of the recorded format. Moving, adding or dropping one
// changes every Search/Report digest, even when the engine returns the same table, and the fixture
// must then be written again.
Outcome outcomeOf(const SearchReportEngine::Table& t) {
  Digest d;
  for (const auto& f : t.failures) {
    d.add((long)f.code);
    d.add(f.message);
  }
  for (int i : t.badLimitStandard) d.add((long)i);
  for (const FXString& title : t.titles) d.add(title);
  for (size_t r = 0; r < t.rowCount(); ++r) {
    // The material's index goes in with the cells, so two materials that show identical cells
    // cannot trade places unnoticed.
    d.add(t.rowMaterial[r]);
    for (const FXString& cell : t.row(r)) d.add(cell);
  }
  d.add((long)t.lastPropertyEvaluated);
  d.add((long)t.internalError);
  return {(long)t.rowCount(), d.hex()};
}

// Besides the hits, this covers what the window needs to present them: the full flag, the column
// count, both headers and the data set that an ID search points to. As above, the order of the
// calls fixes the recorded digest.
Outcome outcomeOf(const TextSearchEngine::Result& r) {
  Digest d;
  for (const auto& h : r.hits) {
    d.add(h.index);
    d.add(h.designation);
    d.add(h.matchedReferences);
  }
  d.add((long)r.full);
  d.add((long)r.columns);
  d.add(r.headers[0]);
  d.add(r.headers[1]);
  d.add((long)r.dataProperty);
  d.add((long)r.dataPhase);
  d.add((long)r.dataOrientation);
  d.add((long)r.foundByMaterialAndProperty);
  return {(long)r.hits.size(), d.hex()};
}

// The indices are digested in the order found, so a search that finds the same materials in
// another order counts as changed.
Outcome outcomeOf(const CompositionSearch::Result& r) {
  Digest d;
  for (long i : r.indices) d.add(i);
  d.add((long)r.filled);
  d.add((long)r.limitReached);
  return {(long)r.indices.size(), d.hex()};
}

const MaterialDatabase& db() { return DataTest::wholeDatabase(); }
long count() { return db().materials.no(); }

// The list boxes as the main window holds them once the database is in.
const ListBoxStruct* listBoxes() {
  // The first call fills the array and later calls return the same one. Being static, it outlives
  // every search that is handed the pointer.
  static ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  static bool made = false;
  if (!made) {
    TabIDs::TabStruct tabs[TabIDs::NUM_TABS];
    SetUpTabsAndListboxes::defineTabs(tabs);
    // The list boxes are defined from the tabs, so the tabs must be set up first.
    SetUpTabsAndListboxes::defineListBoxes(tabs, boxes);
    // Only the database's own boxes take their index ranges from the loaded data. This has to
    // follow defineListBoxes(), which sets up the same array.
    for (int j = 0; j < MaterialDatabase::NUM_DATABASE_LIST_BOXES; ++j) {
      boxes[j].firstIndex = db().listBoxes[j].firstIndex;
      boxes[j].lastIndex = db().listBoxes[j].lastIndex;
      boxes[j].count = db().listBoxes[j].count;
    }
    // An empty list of user materials is written as a range whose last index lies one below its
    // first. With 25000 materials it would run from 25000 to 24999.
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].firstIndex = count();
    boxes[ListBoxIDs::USER_MATERIALS_LIST_BOX].lastIndex = count() - 1;
    made = true;
  }
  return boxes;
}

// ---- Search/Report -------------------------------------------------------------------------

SearchReportQuery::Included limit(int id, const char* lower = "", const char* upper = "", bool optional = false) {
  // The limits stay texts, as a user would type them, so parsing them is part of what the searches
  // exercise. With the default arguments a property is merely listed, without limits and not
  // optional.
  SearchReportQuery::Included p;
  p.id = id;
  p.lowerText = lower;
  p.upperText = upper;
  p.optional = optional;
  return p;
}

// Every condition set to a value the data hold often.
SearchReportQuery conditions(const char* temperature, const char* range) {
  SearchReportQuery q;
  q.temperature = temperature;
  q.temperatureRange = range;
  q.time = "10000";
  q.cycles = "10000000";
  q.magneticFlux = "1";
  q.magneticField = "1000";
  q.shearRate = "1000";
  q.creepRate = "1e-8";
  q.frequency = "1000000";
  q.wavelength = "1000";
  q.wavelengthRange = "200";
  // Ranges include both ends, hence count() - 1 for the whole database. A query that wants other
  // materials has to replace this entry, because adding to it would still search everything.
  q.ranges.push_back({0, count() - 1});
  return q;
}

// Units, unit choices and options are made afresh for each query, so nothing set during one run
// can reach the next through them.
Outcome runReport(const SearchReportQuery& q) {
  UnitsDefinitions units;
  int unitIndex[54] = {};
  SearchReportOptions options;
  return outcomeOf(SearchReportEngine::run(q, db().materials, units, unitIndex, &options));
}

using P = DefinePropNames;

// The map holds functions that build the queries, and nothing is searched until one is called. Its
// keys are the names in the fixture, so renaming a query means recording it again.
std::map<std::string, std::function<SearchReportQuery()>> reportQueries() {
  std::map<std::string, std::function<SearchReportQuery()>> out;
  // Each property alone, every value of every material, at two temperatures.
  for (int id = 0; id < P::NUM_PROPERTIES; ++id) {
    // The id is captured by value because the function runs long after the loop variable is gone.
    // Property 1 becomes "report_1_300K", a name that the last test looks up.
    out["report_" + std::to_string(id) + "_300K"] = [id] {
      SearchReportQuery q = conditions("300", "10");
      q.standard.push_back(limit(id));
      q.multipleValues = true;
      return q;
    };
    out["report_" + std::to_string(id) + "_900K"] = [id] {
      SearchReportQuery q = conditions("900", "50");
      q.standard.push_back(limit(id));
      q.multipleValues = true;
      return q;
    };
  }
  out["report_all_properties_800K"] = [] {
    SearchReportQuery q = conditions("800", "25");
    // All properties go into one query here, so this covers how their columns stand side by side,
    // which the queries for single properties cannot show.
    for (int id = 0; id < P::NUM_PROPERTIES; ++id) q.standard.push_back(limit(id));
    q.showComposition = true;
    return q;
  };
  out["report_decimals_comma_ppm_400C"] = [] {
    SearchReportQuery q = conditions("400", "10");
    // Unit 1 is Celsius, so the "400" above is read as 400 C and not as kelvins. The options below
    // change how values are written, which the digest sees because it takes the cells as text.
    q.temperatureUnit = 1;
    for (int id : {P::DL_L, P::MTE, P::CTE, P::SPECIFIC_HEAT, P::VAPOR_PRESSURE, P::VISCOSITY})
      q.standard.push_back(limit(id));
    q.expansionAsPpm = true;
    q.outputAsDecimal = true;
    q.numDecimalsText = "2";
    q.decimalComma = true;
    return q;
  };
  out["search_three_optional_293K"] = [] {
    SearchReportQuery q = conditions("293", "10");
    q.searchMode = true;
    // All three properties are optional and their limits span 0 to 1e30, so this query is about
    // how optional conditions combine and hardly about the limits.
    for (int id : {P::THERMAL_CONDUCTIVITY, P::ELASTIC_MODULUS, P::DENSITY})
      q.standard.push_back(limit(id, "0", "1e30", true));
    return q;
  };
  out["search_k_E_density_300K"] = [] {
    SearchReportQuery q = conditions("300", "10");
    q.searchMode = true;
    // The counterpart without optional properties: all three conditions are required. Two have
    // only a lower limit, while density has both, 2 and 5.
    q.standard = {limit(P::THERMAL_CONDUCTIVITY, "1"), limit(P::ELASTIC_MODULUS, "50"),
                  limit(P::DENSITY, "2", "5")};
    return q;
  };
  out["search_cte_ppm_500F"] = [] {
    SearchReportQuery q = conditions("500", "20");
    q.temperatureUnit = 3;
    q.searchMode = true;
    q.expansionAsPpm = true;
    q.standard = {limit(P::CTE, "5", "12"), limit(P::SPECIFIC_HEAT, "", "0.6", true)};
    q.showComposition = true;
    return q;
  };
  out["search_strength_required_optional_600K"] = [] {
    SearchReportQuery q = conditions("600", "30");
    q.searchMode = true;
    // One required condition, the tensile strength, stands among three optional ones, and it is
    // not the first in the list, so the order of the properties matters to the recorded result.
    q.standard = {limit(P::ELASTIC_MODULUS, "100", "250", true), limit(P::ULTIMATE_TENSILE_STRENGTH, "500"),
                  limit(P::YIELD_STRENGTH, "", "2000", true), limit(P::PERCENT_ELONGATION, "5", "", true)};
    return q;
  };
  out["search_rupture_creep_873K"] = [] {
    SearchReportQuery q = conditions("873", "30");
    q.searchMode = true;
    // Replaces the 10000 that conditions() sets, since both properties of this query depend on the
    // time.
    q.time = "1000";
    q.standard = {limit(P::STRESS_RUPTURE, "50", "", true), limit(P::CREEP_STRENGTH, "", "400", true)};
    return q;
  };
  out["search_fatigue_cycles_300K"] = [] {
    SearchReportQuery q = conditions("300", "30");
    q.searchMode = true;
    q.cycles = "1000000";
    q.standard = {limit(P::FATIGUE_S_N_CURVE, "100")};
    // Search mode together with several values per material, a combination the other searches with
    // limits do not use.
    q.multipleValues = true;
    return q;
  };
  out["search_magnetic_optical_electric_300K"] = [] {
    SearchReportQuery q = conditions("300", "30");
    q.searchMode = true;
    q.standard = {limit(P::ELECTRICAL_RESISTIVITY, "", "1e-4", true), limit(P::RELATIVE_PERMEABILITY, "10", "", true),
                  limit(P::MAGNETIC_CORE_LOSS, "", "10", true), limit(P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, "2", "", true),
                  limit(P::REFRACTIVE_INDEX_VS_WL, "1.3", "", true), limit(P::REFRACTIVE_INDEX_VS_T, "1", "", true)};
    return q;
  };
  out["search_bad_limits_and_checks"] = [] {
    SearchReportQuery q = conditions("300", "0");
    q.searchMode = true;
    q.time = "";
    // The density limits are upside down, 5 below and 2 above, the temperature range is 0 and the
    // time is empty although stress rupture is asked for. The digest takes in the failures, their
    // messages and the list of bad limits, so the engine's answer to such input is held fixed too.
    q.standard = {limit(P::DENSITY, "5", "2"), limit(P::STRESS_RUPTURE, "1")};
    return q;
  };
  out["search_list_ranges_300K"] = [] {
    SearchReportQuery q = conditions("300", "10");
    q.searchMode = true;
    // The assignment drops the range over the whole database that conditions() put in. Two
    // separate ranges also show how results from different lists follow each other.
    q.ranges = {{db().listBoxes[5].firstIndex, db().listBoxes[5].lastIndex},
                {db().listBoxes[40].firstIndex, db().listBoxes[40].lastIndex}};
    q.standard = {limit(P::DENSITY, "1", "8")};
    return q;
  };
  return out;
}

// ---- text searches --------------------------------------------------------------------------

struct TextCase {
  // The cases below fill these fields by position. A new field belongs at the end with a default
  // value, because one inserted in between would shift the later values of every case, and numbers
  // and flags convert into each other too easily to rely on an error.
  int type;
  bool anywhere;
  const char* text;
  bool caseSensitive = false;
  int listBox = -1;
  int startYear = 0, endYear = 0;
  bool unicode = false;
  bool standardsInName = false;
  bool excludeSome = false;
};

Outcome runText(const TextCase& c) {
  // The options refer to these two arrays, so they must stay alive until run() has returned. The
  // outcome is computed inside this function for the same reason.
  bool exclude[MatsToExcludeEnum::NUM_GROUPS] = {};
  if (c.excludeSome) exclude[1] = exclude[3] = true;
  bool standards[Std::NUM_STANDARDS] = {};
  if (c.standardsInName) standards[0] = standards[1] = standards[4] = true;
  TextSearchEngine::Options o;
  o.listBoxes = listBoxes();
  o.excludeFromSearch = exclude;
  o.showStandardInName = standards;
  o.useUnicodeSymbols = c.unicode;
  o.includeTitles = true;
  o.quoteTitles = true;
  o.startYear = c.startYear;
  // An end year of 0 stands for no upper bound and becomes 5000. The case from 2005 with end year
  // 0 therefore searches 2005 to 5000.
  o.endYear = c.endYear > 0 ? c.endYear : 5000;
  TextSearchEngine::Query q;
  q.listBoxIndex = c.listBox;
  q.type = c.type;
  q.searchAnywhere = c.anywhere;
  q.caseSensitive = c.caseSensitive;
  q.text = c.text;
  return outcomeOf(TextSearchEngine::run(db().materials, o, q));
}

// The unique ID of a data set of the database, for the ID searches: the
// first phase-level one of a record.
FXString someUniqueId() {
  FXString id;
  // The walk goes on while the function returns true. It passes over levels with an orientation
  // and stops at the first identifier that is not empty. If the record had none, the result would
  // be an empty text.
  DataSetOrder::walk(db().materials[200], [&id](const DataSetOrder::Level& l) {
    if (l.orientation < 0) id = l.identifier();
    return id.empty();
  });
  return id;
}

std::map<std::string, std::function<Outcome()>> textQueries() {
  std::map<std::string, std::function<Outcome()>> out;
  // The case is copied into the stored function, but its text is only a pointer. Pass string
  // literals here: the search runs after add() has returned, when a temporary string would be
  // gone.
  auto add = [&](const std::string& name, TextCase c) { out["text_" + name] = [c] { return runText(c); }; };
  add("name_anywhere_steel", {Std::SEARCH_DISPLAY_NAME, true, "steel"});
  add("name_anywhere_304", {Std::SEARCH_DISPLAY_NAME, true, "304"});
  add("name_anywhere_standards_unicode", {Std::SEARCH_DISPLAY_NAME, true, "s304", false, -1, 0, 0, true, true});
  add("name_start_alu", {Std::SEARCH_DISPLAY_NAME, false, "Alu"});
  add("name_start_unicode_standards", {Std::SEARCH_DISPLAY_NAME, false, "1.4", false, -1, 0, 0, true, true});
  add("name_in_list_5", {Std::SEARCH_DISPLAY_NAME, true, "a", false, 5});
  add("name_excluded_classes", {Std::SEARCH_DISPLAY_NAME, true, "e", false, -1, 0, 0, false, false, true});
  add("name_separator", {Std::SEARCH_DISPLAY_NAME, true, "-----"});
  add("name_empty_query", {Std::SEARCH_DISPLAY_NAME, true, "()"});
  // Every standard is searched twice, anywhere in the designation and from its start, so both ways
  // of matching are recorded for each type.
  for (int t = Std::SEARCH_FIRST_STANDARD; t <= Std::SEARCH_LAST_STANDARD; ++t) {
    add("designation_" + std::to_string(t) + "_anywhere", {t, true, "1"});
    add("designation_" + std::to_string(t) + "_start", {t, false, "3"});
  }
  add("all_no_references_nickel", {Std::SEARCH_ALL_NO_REFERENCES, true, "nickel"});
  add("all_no_references_dotted", {Std::SEARCH_ALL_NO_REFERENCES, true, "1.43"});
  add("all_no_references_note", {Std::SEARCH_ALL_NO_REFERENCES, true, "annealed"});
  add("all_no_references_standards", {Std::SEARCH_ALL_NO_REFERENCES, true, "uns", false, -1, 0, 0, false, true});
  add("quick_glass", {SearchText::SEARCH_QUICK, true, "Glass"});
  add("quick_composition", {SearchText::SEARCH_QUICK, true, "sio2"});
  add("quick_in_list_12", {SearchText::SEARCH_QUICK, true, "o", false, 12});
  add("references_handbook", {Std::SEARCH_REFERENCES, true, "handbook"});
  add("references_asm_case", {Std::SEARCH_REFERENCES, true, "ASM", true});
  add("references_years", {Std::SEARCH_REFERENCES, true, "metals", false, -1, 1990, 2000});
  add("references_start_year", {Std::SEARCH_REFERENCES, true, "", false, -1, 2005, 0});
  add("references_unicode_list", {Std::SEARCH_REFERENCES, true, "data", false, 30, 0, 0, true});
  add("all_with_references_annealed", {Std::SEARCH_ALL_WITH_REFERENCES, true, "annealed"});
  add("all_with_references_case", {Std::SEARCH_ALL_WITH_REFERENCES, true, "Properties", true});
  // The ID is looked up when the search runs and not while the map is built. The temporary string
  // lives until runText() returns, so its text() pointer stays valid for the search.
  out["text_unique_id_exact"] = [] {
    return runText({Std::SEARCH_UNIQUE_ID, false, someUniqueId().text()});
  };
  out["text_unique_id_by_material_and_property"] = [] {
    const FXString id = someUniqueId();
    // Everything up to and including the last bar is kept and the final part replaced, so "a|b|7"
    // would become "a|b|99999". The digest includes the flag for a hit by material and property,
    // which tells this outcome from an exact one.
    return runText({Std::SEARCH_UNIQUE_ID, true, (id.left(id.rfind('|') + 1) + "99999").text()});
  };
  return out;
}

// ---- composition searches -------------------------------------------------------------------

std::map<std::string, std::function<Outcome()>> compositionQueries() {
  std::map<std::string, std::function<Outcome()>> out;
  // Query and options are captured for a later run. As with the text cases, the query is a bare
  // pointer and has to be a literal. The 2000 passed to run() is the most materials a search may
  // return.
  auto add = [&](const std::string& name, const char* query, CompositionSearch::Options o = {}) {
    out["composition_" + name] = [query, o] {
      return outcomeOf(CompositionSearch::run(db().materials, listBoxes(), query, o, 2000));
    };
  };
  // Each of these changes a single option. The same query is recorded with and without it, as in
  // salts_mol and salts_weight, so a difference between the two comes from that option alone.
  CompositionSearch::Options weight, oxides, unknownFiller;
  weight.saltsByWeightPercent = true;
  oxides.includeComplexOxides = true;
  unknownFiller.includeUnknownFiller = true;
  // A query text starts with the base and a bar. Each component follows with its name, two numbers
  // and a flag, and ends with a bar of its own.
  add("fe_cr", "Fe|Cr 16.0000 20.0000 0 |");
  add("fe_cr_no_ni", "Fe|Cr 10.0000 30.0000 0 |Ni -10.0000 -10.0000 1 |");
  add("ni_cr_mo", "Ni|Cr 15.0000 25.0000 0 |Mo 5.0000 10.0000 0 |");
  add("al_cu", "Al|Cu 3.0000 5.0000 0 |");
  add("cu_zn", "Cu|Zn 20.0000 40.0000 0 |");
  add("ti_al", "Ti|Al 5.0000 7.0000 0 |");
  add("salts_mol", "Salts|LiF 40.0000 50.0000 0 |");
  add("salts_weight", "Salts|LiF 40.0000 50.0000 0 |", weight);
  add("glasses", "Glasses|SiO2 30.0000 80.0000 0 |");
  add("glasses_oxides", "Glasses|SiO2 30.0000 80.0000 0 |", oxides);
  add("filled", "Filled|Filler 20.0000 30.0000 0 |");
  add("filled_unknown", "Filled|Filler 20.0000 30.0000 0 |", unknownFiller);
  // The widest chromium range, 0 to 100, is meant to run into the limit of 2000. The digest then
  // also fixes which materials are kept and that limitReached is set.
  add("limit_reached", "Fe|Cr 0.0000 100.0000 0 |");
  return out;
}

// Every recorded search by name.
std::map<std::string, std::function<Outcome()>> allSearches() {
  // The prefixes report_, search_, text_ and composition_ keep the groups apart. Two searches with
  // the same name would silently become one, the later replacing the earlier.
  std::map<std::string, std::function<Outcome()>> out;
  for (auto& r : reportQueries()) {
    // The function is copied because the map it comes from is a temporary that ends with this
    // loop, while the stored search is called later.
    auto make = r.second;
    out[r.first] = [make] { return runReport(make()); };
  }
  for (auto& t : textQueries()) out[t.first] = t.second;
  for (auto& c : compositionQueries()) out[c.first] = c.second;
  return out;
}

// Blank lines and lines starting with # are skipped, and so is a line that does not hold a name, a
// count and a digest. A missing file gives an empty map and no error here, so the callers have to
// notice it. Names must not contain blanks, since fields are split at them.
std::map<std::string, Outcome> recorded() {
  std::map<std::string, Outcome> out;
  std::ifstream in(VORU_SOURCE_DIR "/tests/search/fixtures/WholeDatabaseSearches.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    Outcome o;
    if (fields >> name >> o.rows >> o.digest) out[name] = o;
  }
  return out;
}

TEST(WholeDatabaseSearches, GiveTheRecordedRowsValuesAndOrder) {
  // Stops early if the database was not loaded completely, which would otherwise show up as a long
  // list of changed digests.
  ASSERT_GT(count(), 20000);
  const std::map<std::string, std::function<Outcome()>> searches = allSearches();
  // With the variable set, the test only writes the file and ends as skipped; nothing is compared.
  // The map is sorted by name, so two written files can be compared line by line.
  if (const char* path = std::getenv("VORU_WRITE_SEARCH_DIGESTS")) {
    std::ofstream out(path);
    out << "# search rows digest (tests/search/WholeDatabaseSearchesTest.cpp)\n";
    for (const auto& s : searches) {
      const Outcome o = s.second();
      out << s.first << " " << o.rows << " " << o.digest << "\n";
    }
    // A failed stream stays failed, so this one check after the loop also catches a path that
    // could not be opened.
    ASSERT_TRUE(out.good()) << path;
    GTEST_SKIP() << "digests written to " << path;
  }
  const std::map<std::string, Outcome> expected = recorded();
  // Equal sizes, together with the lookup of each name below, mean that both sides hold the same
  // set of names. This also catches an empty or missing fixture, and a search added without
  // recording it.
  ASSERT_EQ(expected.size(), searches.size()) << "the fixture records other searches";
  for (const auto& s : searches) {
    SCOPED_TRACE(s.first);
    const auto e = expected.find(s.first);
    ASSERT_NE(e, expected.end());
    const Outcome o = s.second();
    EXPECT_EQ(o.rows, e->second.rows);
    EXPECT_EQ(o.digest, e->second.digest);
  }
}

// A second run of every search, in the same process, gives the same: nothing
// a run keeps for the next one changes what it finds.
TEST(WholeDatabaseSearches, RepeatedRunsGiveTheSame) {
  // Both runs follow each other directly and are compared with each other, not with the fixture,
  // so this test still tells something while the digests are out of date.
  for (const auto& s : allSearches()) {
    SCOPED_TRACE(s.first);
    const Outcome first = s.second();
    const Outcome again = s.second();
    EXPECT_EQ(first.rows, again.rows);
    EXPECT_EQ(first.digest, again.digest);
  }
}

// The digests record searches that find something: a run that finds
// nothing would guard nothing.
TEST(WholeDatabaseSearches, MostSearchesFindMaterials) {
  // Only the fixture is read here and no search is run, so this judges the recorded file itself.
  const std::map<std::string, Outcome> expected = recorded();
  long empty = 0;
  for (const auto& e : expected) empty += e.second.rows == 0;
  // Fewer than a quarter may be empty: of 200 recorded searches, at most 49. An empty fixture
  // fails as well, since 0 is not less than 0.
  EXPECT_LT(empty, (long)expected.size() / 4);
  // One search of each kind must have rows. A name that is not in the fixture makes at() throw,
  // which fails the test, so a renamed search has to be changed here too.
  for (const char* name : {"search_k_E_density_300K", "text_references_handbook", "text_all_no_references_nickel",
                           "composition_fe_cr", "report_1_300K"})
    EXPECT_GT(expected.at(name).rows, 0) << name;
}

}  // namespace
