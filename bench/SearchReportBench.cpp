// Search/Report runs over the whole built-in database, loaded once by the
// program's loader: the search of three property limits the window's test
// of speed has always used (every value of thermal conductivity, density and
// elastic modulus at 293 K +- 10, each optional), and a search that a user
// would type (k >= 1 W/(cm K), E >= 50 GPa, 2 <= density <= 5 g/cm3 at
// 300 K, all required).
//
// Three searches of each, each beside the floor of its own work:
// - first: the first search of a process, measured in fresh processes (this
//   program started again with --first-search=<query>, which loads the
//   database and prints the time of one run of the query); its floor is
//   every segment the run evaluates, evaluated at the query's condition
//   (read into equations beforehand) and compared with its limits;
// - new_temperature: the search a user makes next, the same limits at a
//   temperature the process has not been asked for (5, 10, ... K above the
//   query's), each beside the same floor at its own temperature;
// - repeated: the same query again in this process, which reads the values
//   the first run kept; its floor reads a value already known for every set
//   the run visits and compares it with its limits.
// Every floor reads the records the engine reads, those of the compiled
// record index, and visits what the run visits, in its order: each
// property's sets until one lies within its limits, a material's other
// properties only while no required one has failed; it passes over nothing
// else.  Each floor lists the materials its search lists, or the benchmark
// fails.  So does a search whose engine evaluates other than what its floor
// evaluates, as the engine counts its evaluations
// (SearchReportEngine::evaluations): the floor's equations for a first
// search and a new temperature, none for the repeated search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UnitsDefinitions.h"
#include "data/RecordIndex.h"
#include "model/BlockOfData.h"
#include "numeric/GetNumericData.h"
#include "search/SearchReportEngine.h"

namespace {

const int FIRST_SEARCH_PROCESSES = 9;
const int LATER_RUNS = 21;
/// How far each search a user makes next moves the temperature (K).
const double NEW_TEMPERATURE_STEP_K = 5.0;

struct Limit {
  int id;
  const char* lower;
  const char* upper;
  bool optional;
};

SearchReportQuery makeQuery(const std::vector<Limit>& limits, const char* temperature, long count) {
  SearchReportQuery q;
  q.searchMode = true;
  for (const Limit& l : limits) {
    SearchReportQuery::Included p;
    p.id = l.id;
    p.lowerText = l.lower;
    p.upperText = l.upper;
    p.optional = l.optional;
    q.standard.push_back(p);
  }
  std::sort(q.standard.begin(), q.standard.end(),
            [](const SearchReportQuery::Included& a, const SearchReportQuery::Included& b) { return a.id < b.id; });
  q.temperature = temperature;
  q.temperatureRange = "10";
  q.ranges.push_back({0, count - 1});
  return q;
}

// The two queries, by number.
SearchReportQuery query(int which, long count) {
  using P = DefinePropNames;
  if (which == 0)
    return makeQuery({{P::THERMAL_CONDUCTIVITY, "0", "1e30", true},
                      {P::DENSITY, "0", "1e30", true},
                      {P::ELASTIC_MODULUS, "0", "1e30", true}},
                     "293", count);
  return makeQuery({{P::THERMAL_CONDUCTIVITY, "1", "", false},
                    {P::DENSITY, "2", "5", false},
                    {P::ELASTIC_MODULUS, "50", "", false}},
                   "300", count);
}
const int NUM_QUERIES = 2;
const char* const QUERY_NAMES[NUM_QUERIES] = {"three_optional", "k_E_density"};

MaterialDatabase& database() {
  static MaterialDatabase db = BenchSupport::loadRealDatabase();
  return db;
}

// One run of the query: its milliseconds; *rows, the materials it listed,
// and *evaluated, the equations the engine evaluated in it.
double runMs(const SearchReportQuery& q, size_t* rows, long* evaluated = nullptr) {
  UnitsDefinitions units;
  int unitIndex[54] = {};
  SearchReportOptions options;
  const long before = SearchReportEngine::evaluations();
  const auto start = std::chrono::steady_clock::now();
  SearchReportEngine::Table t = SearchReportEngine::run(q, database().materials, units, unitIndex, &options);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (rows) *rows = t.rowCount();
  if (evaluated) *evaluated = SearchReportEngine::evaluations() - before;
  benchmark::DoNotOptimize(t);
  return ms;
}

using BenchSupport::median;

// The child: one load, then the first run of one query; prints its
// milliseconds and the equations the engine evaluated.
int firstSearchChild(const char* which) {
  const long k = std::strtol(which, nullptr, 10);
  if (k < 0 || k >= NUM_QUERIES) return 1;
  long evaluated = 0;
  const double ms = runMs(query((int)k, database().materials.no()), nullptr, &evaluated);
  std::printf("%.6f %ld\n", ms, evaluated);
  return 0;
}

// The time of the first search of a fresh process, and its evaluations.
bool firstSearchInChild(int which, double* ms, long* evaluated) {
  std::vector<double> printed;
  if (!BenchSupport::numbersOfFirstSearch(which, 2, &printed)) return false;
  *ms = printed[0];
  *evaluated = (long)printed[1];
  return true;
}

// What a run of q visits, as the engine visits the records of the compiled
// record index: for each material, its included properties in order, each
// property's sets in order until one has a value within the limits, and
// the material's other properties only while no required one has failed.
// Each visited set with its value at the condition (what the floor of a
// repeated search reads) and, when the condition lies within the set, its
// segment there read into an equation (what the floor of a first search
// evaluates).
struct VisitedSet {
  bool inside;  ///< the condition lies within the set
  double value;
};
struct Group {  ///< one property of one material
  int firstVisited, visited;
  int firstEvaluation, evaluations;
  double lower, upper;
  bool required, ppm;
};
struct MaterialVisit {
  int firstGroup, groups;
};
struct Visits {
  double x = 0;  ///< the condition
  std::vector<FormattedEquation> equations;
  std::vector<VisitedSet> sets;
  std::vector<Group> groups;
  std::vector<MaterialVisit> materials;
  long rows = 0;     ///< the materials the run lists
  bool complete = true;  ///< every record read from the index
};

// The engine's reading of a compiled set at the condition: whether it lies
// within the set, and its equation there.
bool insideAt(const RecordIndex::Set& s, int id, double at, double norm, double rangeK, double requestedK,
              const UnitsDefinitions& units, FormattedEquation* e) {
  const int n = s.segmentCount();
  if (n < 1 || n > BlockOfData::MAX_SEGMENTS) return false;
  const double* x = s.breakPoints();
  double first = x[0], last = x[n];
  if (DefinePropNames::isPropTemperatureDependent(id)) {
    first = std::max(0.0, first - 1.0);
    last += 1.0;
  }
  if (s.isSingleValue()) {
    first -= rangeK;
    last += rangeK;
  }
  if (SearchReportEngine::conditionField(id) != SearchReportEngine::TEMPERATURE &&
      std::fabs(s.referenceTemperatureK() - requestedK) > rangeK)
    return false;
  if (!(norm * first <= at && at <= norm * last)) return false;
  const auto type = (EquationTypeEnums::EquationFitTypes)s.equationType();
  const int zone =
      n > 1 ? GetNumericData::zoneFor(x, n, at / norm, 0, GetNumericData::zoneTolerance(id, type, x[0], x[n])) : 0;
  e->setSegment(units.getUnitConversionFactor(id), id, type, s.segment(zone), norm);
  return true;
}

Visits visitsOf(const SearchReportQuery& q) {
  Visits out;
  const FXArray<Material>& materials = database().materials;
  UnitsDefinitions units;
  const double requestedK = std::strtod(q.temperature.text(), nullptr);  // typed in K
  const double rangeK = std::max(1.0, std::strtod(q.temperatureRange.text(), nullptr));
  out.x = requestedK;
  for (FXint i = 0; i < materials.no(); ++i) {
    const RecordIndex::Record r = RecordIndex::of(materials[i]);
    if (!r || !r.setsIndexed()) out.complete = false;
    if (!r || r.isSeparator()) continue;
    MaterialVisit mv{(int)out.groups.size(), 0};
    bool listed = true;
    int values = 0;
    for (const SearchReportQuery::Included& p : q.standard) {
      const double correction = units.getIndependentUnitsCorrection(p.id);
      const double norm = correction != 0 ? 1.0 / correction : 1.0;
      Group g{(int)out.sets.size(), 0, (int)out.equations.size(), 0,
              p.lowerText.empty() ? -1e100 : std::strtod(p.lowerText.text(), nullptr),
              p.upperText.empty() ? 1e100 : std::strtod(p.upperText.text(), nullptr), !p.optional,
              q.expansionAsPpm && (p.id == 8 || p.id == 16)};
      bool found = false;
      for (const RecordIndex::Set s : r.sets(p.id)) {
        FormattedEquation e;
        VisitedSet v{insideAt(s, p.id, out.x, norm, rangeK, requestedK, units, &e), 0.0};
        ++g.visited;
        if (v.inside) {
          v.value = e.value(out.x) * (g.ppm ? 1e6 : 1.0);
          out.equations.push_back(e);
          ++g.evaluations;
        }
        out.sets.push_back(v);
        if (v.inside && v.value >= g.lower && v.value <= g.upper) {
          found = true;
          break;
        }
      }
      out.groups.push_back(g);
      ++mv.groups;
      values += found;
      if (!found && g.required) {
        listed = false;
        break;
      }
    }
    out.materials.push_back(mv);
    out.rows += listed && values > 0;
  }
  return out;
}

// One pass as the run makes it, over what it visits: each group's sets
// until one lies within its limits, a material's groups while none that is
// required has failed.  valueOf(k, &v) gives the value of a group's k-th
// set, false when the condition lies outside the set.  The materials
// listed; *read, the values read.
template <class ValueOf>
long passOver(const Visits& visits, ValueOf valueOf, long* read) {
  long rows = 0;
  *read = 0;
  for (const MaterialVisit& m : visits.materials) {
    bool listed = true;
    int values = 0;
    for (int k = 0; k < m.groups && listed; ++k) {
      const Group& g = visits.groups[(size_t)(m.firstGroup + k)];
      bool found = false;
      for (int j = 0; j < valueOf.count(g) && !found; ++j) {
        double v;
        ++*read;
        found = valueOf(g, j, &v) && v >= g.lower && v <= g.upper;
      }
      values += found;
      listed = found || !g.required;
    }
    rows += listed && values > 0;
  }
  return rows;
}

// The median time of LATER_RUNS passes, and what one pass found and read.
struct Floor {
  double ms = 0;
  long rows = 0, read = 0;
};
template <class ValueOf>
Floor floorOf(const Visits& visits, ValueOf valueOf) {
  std::vector<double> times;
  Floor f;
  for (int run = 0; run < LATER_RUNS; ++run) {
    const auto start = std::chrono::steady_clock::now();
    f.rows = passOver(visits, valueOf, &f.read);
    benchmark::DoNotOptimize(f.rows);
    times.push_back(BenchSupport::secondsSince(start) * 1e3);
  }
  f.ms = median(times);
  return f;
}

// The floor of a search at a condition new to the process: the segments
// the run evaluates, evaluated there.
struct Evaluated {
  const Visits& visits;
  int count(const Group& g) const { return g.evaluations; }
  bool operator()(const Group& g, int j, double* v) const {
    *v = visits.equations[(size_t)(g.firstEvaluation + j)].value(visits.x) * (g.ppm ? 1e6 : 1.0);
    return true;
  }
};
Floor evaluationFloor(const Visits& visits) { return floorOf(visits, Evaluated{visits}); }

// The floor of the same search again: the value of every set it visits
// already known.
struct Kept {
  const Visits& visits;
  int count(const Group& g) const { return g.visited; }
  bool operator()(const Group& g, int j, double* v) const {
    const VisitedSet& s = visits.sets[(size_t)(g.firstVisited + j)];
    *v = s.value;
    return s.inside;
  }
};
Floor keptValueFloor(const Visits& visits) { return floorOf(visits, Kept{visits}); }

double ratio(double ms, double floor) { return floor > 0 ? ms / floor : 0.0; }

void BM_SearchReport(benchmark::State& state) {
  const int which = (int)state.range(0);
  std::vector<double> first;
  long firstEvaluated = -1;
  bool sameEvaluations = true;  // every first search evaluates as many
  for (auto _ : state) {
    state.PauseTiming();
    for (int p = 0; p < FIRST_SEARCH_PROCESSES; ++p) {
      double ms = 0;
      long evaluated = 0;
      if (!firstSearchInChild(which, &ms, &evaluated)) {
        state.SkipWithError("the first-search process failed");
        return;
      }
      sameEvaluations = sameEvaluations && (firstEvaluated < 0 || evaluated == firstEvaluated);
      firstEvaluated = evaluated;
      first.push_back(ms);
    }
    state.ResumeTiming();
  }
  const long count = database().materials.no();
  const SearchReportQuery q = query(which, count);
  size_t rows = 0;
  runMs(q, &rows);  // the first search of this process
  // The same query again: its values are kept.
  std::vector<double> repeated;
  long repeatedEvaluated = 0;
  for (int run = 0; run < LATER_RUNS; ++run) {
    long evaluated = 0;
    repeated.push_back(runMs(q, nullptr, &evaluated));
    repeatedEvaluated += evaluated;
  }
  // The search a user makes next: the same limits at a temperature not
  // asked for before in this process.
  std::vector<SearchReportQuery> next;
  std::vector<double> nextMs;
  std::vector<size_t> nextRows(LATER_RUNS);
  std::vector<long> nextEvaluated(LATER_RUNS);
  for (int run = 0; run < LATER_RUNS; ++run) {
    next.push_back(q);
    next.back().temperature =
        FXString().format("%g", std::strtod(q.temperature.text(), nullptr) + NEW_TEMPERATURE_STEP_K * (run + 1));
    nextMs.push_back(runMs(next.back(), &nextRows[(size_t)run], &nextEvaluated[(size_t)run]));
  }
  // The floors, once the searches are timed.  Each finds what its search
  // found, or the benchmark fails.
  const Visits visits = visitsOf(q);
  const Floor firstFloor = evaluationFloor(visits);
  const Floor repeatedFloor = keptValueFloor(visits);
  bool same = visits.complete && firstFloor.rows == (long)rows && repeatedFloor.rows == (long)rows &&
              firstFloor.read == (long)visits.equations.size() && visits.rows == (long)rows;
  // The engine evaluates what the floor evaluates: the first search each
  // equation its walk reads, the repeated search none.
  const bool evaluationsAgree =
      sameEvaluations && firstEvaluated == (long)visits.equations.size() && repeatedEvaluated == 0;
  std::vector<double> nextFloors, nextRatios;
  bool nextEvaluationsAgree = true;
  for (int run = 0; run < LATER_RUNS; ++run) {
    const Visits nextVisits = visitsOf(next[(size_t)run]);
    const Floor f = evaluationFloor(nextVisits);
    nextEvaluationsAgree = nextEvaluationsAgree && nextEvaluated[(size_t)run] == (long)nextVisits.equations.size();
    same = same && f.rows == (long)nextRows[(size_t)run];
    nextFloors.push_back(f.ms);
    nextRatios.push_back(ratio(nextMs[(size_t)run], f.ms));
  }
  if (!same) state.SkipWithError("a floor found other materials than its search");
  else if (!evaluationsAgree || !nextEvaluationsAgree)
    state.SkipWithError("the engine evaluated other than its floor evaluates");
  state.SetLabel(QUERY_NAMES[which]);
  state.counters["materials"] = (double)count;
  state.counters["indexed_sets"] = (double)BenchSupport::indexedSets(database().materials);
  state.counters["rows"] = (double)rows;
  state.counters["floor_rows"] = (double)firstFloor.rows;
  state.counters["visited_sets"] = (double)visits.sets.size();
  state.counters["evaluations"] = (double)visits.equations.size();
  state.counters["engine_evaluations"] = (double)firstEvaluated;
  state.counters["first_ms"] = median(first);
  state.counters["first_floor_ms"] = firstFloor.ms;
  state.counters["first_to_floor"] = ratio(median(first), firstFloor.ms);
  state.counters["new_temperature_ms"] = median(nextMs);
  state.counters["new_temperature_floor_ms"] = median(nextFloors);
  state.counters["new_temperature_to_floor"] = median(nextRatios);
  state.counters["repeated_ms"] = median(repeated);
  state.counters["repeated_floor_ms"] = repeatedFloor.ms;
  state.counters["repeated_to_floor"] = ratio(median(repeated), repeatedFloor.ms);
}

}  // namespace

BENCHMARK(BM_SearchReport)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchSupport::mainWithFirstSearches(argc, argv, &firstSearchChild); }
