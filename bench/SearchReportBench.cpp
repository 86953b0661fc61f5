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
//   every segment the run needs evaluated at the query's condition (parsed
//   beforehand) and compared with its limits;
// - new_temperature: the search a user makes next, the same limits at a
//   temperature the process has not been asked for (5, 10, ... K above the
//   query's), each beside the same floor at its own temperature;
// - repeated: the same query again in this process, which reads the values
//   the first run kept; its floor reads a value already known for every set
//   the run visits and compares it with its limits.
// Every floor visits the sets in the order the run needs them (each
// property's sets until one lies within its limits; a material's other
// properties only while no required one has failed).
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
#include "data/DataSetOrder.h"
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

double runMs(const SearchReportQuery& q, size_t* rows) {
  UnitsDefinitions units;
  int unitIndex[54] = {};
  SearchReportOptions options;
  const auto start = std::chrono::steady_clock::now();
  SearchReportEngine::Table t = SearchReportEngine::run(q, database().materials, units, unitIndex, &options);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (rows) *rows = t.rowCount();
  benchmark::DoNotOptimize(t);
  return ms;
}

using BenchSupport::median;

// The child: one load, then the first run of one query.
int firstSearchChild(const char* which) {
  const long k = std::strtol(which, nullptr, 10);
  if (k < 0 || k >= NUM_QUERIES) return 1;
  std::printf("%.6f\n", runMs(query((int)k, database().materials.no()), nullptr));
  return 0;
}

// The time of the first search of a fresh process.
bool firstSearchInChild(int which, double* ms) {
  std::vector<double> printed;
  const std::string argument = BenchSupport::FIRST_SEARCH_FLAG + std::to_string(which);
  if (!BenchSupport::numbersFromFreshProcess(argument.c_str(), &printed) || printed.size() != 1) return false;
  *ms = printed[0];
  return true;
}

// The sets a run of q visits, grouped by material and property in the
// order the run visits them, with the limits they are compared with: those
// within the query's condition with their segment there parsed (what the
// evaluation floor evaluates) and their value (what the floor of a repeated
// search reads).
struct VisitedSet {
  bool inside;  ///< the condition lies within the set
  double value;
  int equation;  ///< its parsed segment, when inside
};
struct Group {
  int sets;  ///< of the next ones
  double lower, upper;
  bool required;
  bool lastOfMaterial;
};
struct Visits {
  double x = 0;  ///< the condition
  std::vector<FormattedEquation> equations;
  std::vector<VisitedSet> sets;
  std::vector<Group> groups;
};

Visits visitsOf(const SearchReportQuery& q) {
  Visits out;
  const FXArray<Material>& materials = database().materials;
  UnitsDefinitions units;
  out.x = std::strtod(q.temperature.text(), nullptr);
  const double t = out.x;
  const double range = std::strtod(q.temperatureRange.text(), nullptr);
  for (FXint i = 0; i < materials.no(); ++i) {
    if (materials[i].isSeparator()) continue;
    for (const SearchReportQuery::Included& p : q.standard) {
      Group group{0, p.lowerText.empty() ? -1e100 : std::strtod(p.lowerText.text(), nullptr),
                  p.upperText.empty() ? 1e100 : std::strtod(p.upperText.text(), nullptr), !p.optional,
                  &p == &q.standard.back()};
      auto add = [&](const BlockOfData* d) {
        if (!d) return;
        ++group.sets;
        VisitedSet v{false, 0.0, -1};
        const int n = d->numOfEqu;
        const double margin = 1.0 + (d->isSinglePointData() ? range : 0.0);
        if (n >= 1 && t >= d->getTemperature(0) - margin && t <= d->getTemperature(n) + margin) {
          // The zone by the search's own rule (the data sheet's).
          int zone = 0;
          if (n > 1) {
            std::vector<double> bounds(n + 1);
            for (int k = 0; k <= n; ++k) bounds[k] = d->getTemperature(k);
            const auto type = (EquationTypeEnums::EquationFitTypes)d->equationType;
            zone = GetNumericData::zoneFor(bounds.data(), n, t, 0,
                                           GetNumericData::zoneTolerance(p.id, type, bounds[0], bounds[n]));
          }
          FormattedEquation e;
          e.setEquation(units.getUnitConversionFactor(p.id), p.id, 0, d->equationType, d->getEquation(zone), false,
                        1.0);
          v = VisitedSet{true, e.value(t), (int)out.equations.size()};
          out.equations.push_back(e);
        }
        out.sets.push_back(v);
      };
      DataSetOrder::walk(materials[i], p.id, [&](const DataSetOrder::Level& level) {
        add(level.dataSet());
        return true;
      });
      out.groups.push_back(group);
    }
  }
  return out;
}

// One pass as the run makes it: each property's sets until one lies within
// its limits, the material's other properties only while none that is
// required has failed.  valueOf(set, &v) gives a set's value, false when
// the condition lies outside the set.
template <class ValueOf>
long passOver(const Visits& visits, ValueOf valueOf) {
  long within = 0;
  const VisitedSet* s = visits.sets.data();
  bool skipping = false;
  for (const Group& g : visits.groups) {
    bool found = false;
    for (int k = 0; k < g.sets; ++k, ++s) {
      if (skipping || found) continue;
      double v;
      found = valueOf(*s, &v) && v >= g.lower && v <= g.upper;
    }
    within += found;
    if (g.required && !found) skipping = true;
    if (g.lastOfMaterial) skipping = false;
  }
  return within;
}

// The median time of LATER_RUNS passes.
template <class ValueOf>
double floorMs(const Visits& visits, ValueOf valueOf) {
  std::vector<double> times;
  for (int run = 0; run < LATER_RUNS; ++run) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(passOver(visits, valueOf));
    times.push_back(BenchSupport::secondsSince(start) * 1e3);
  }
  return median(times);
}

// The floor of a search at a condition new to the process: every segment
// evaluated there.
double evaluationFloorMs(const Visits& visits) {
  return floorMs(visits, [&visits](const VisitedSet& s, double* v) {
    if (!s.inside) return false;
    *v = visits.equations[(size_t)s.equation].value(visits.x);
    return true;
  });
}

// The floor of the same search again: every value already known.
double keptValueFloorMs(const Visits& visits) {
  return floorMs(visits, [](const VisitedSet& s, double* v) {
    *v = s.value;
    return s.inside;
  });
}

double ratio(double ms, double floor) { return floor > 0 ? ms / floor : 0.0; }

void BM_SearchReport(benchmark::State& state) {
  const int which = (int)state.range(0);
  std::vector<double> first;
  for (auto _ : state) {
    state.PauseTiming();
    for (int p = 0; p < FIRST_SEARCH_PROCESSES; ++p) {
      double ms = 0;
      if (!firstSearchInChild(which, &ms)) {
        state.SkipWithError("the first-search process failed");
        return;
      }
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
  for (int run = 0; run < LATER_RUNS; ++run) repeated.push_back(runMs(q, nullptr));
  // The search a user makes next: the same limits at a temperature not
  // asked for before in this process.
  std::vector<SearchReportQuery> next;
  std::vector<double> nextMs;
  for (int run = 0; run < LATER_RUNS; ++run) {
    next.push_back(q);
    next.back().temperature =
        FXString().format("%g", std::strtod(q.temperature.text(), nullptr) + NEW_TEMPERATURE_STEP_K * (run + 1));
    nextMs.push_back(runMs(next.back(), nullptr));
  }
  // The floors, once the searches are timed: reading the trees builds them.
  const Visits visits = visitsOf(q);
  const double firstFloor = evaluationFloorMs(visits);
  const double repeatedFloor = keptValueFloorMs(visits);
  std::vector<double> nextFloors, nextRatios;
  for (int run = 0; run < LATER_RUNS; ++run) {
    nextFloors.push_back(evaluationFloorMs(visitsOf(next[(size_t)run])));
    nextRatios.push_back(ratio(nextMs[(size_t)run], nextFloors.back()));
  }
  state.SetLabel(QUERY_NAMES[which]);
  state.counters["materials"] = (double)count;
  state.counters["indexed_sets"] = (double)BenchSupport::indexedSets(database().materials);
  state.counters["rows"] = (double)rows;
  state.counters["visited_sets"] = (double)visits.sets.size();
  state.counters["evaluations"] = (double)visits.equations.size();
  state.counters["first_ms"] = median(first);
  state.counters["first_floor_ms"] = firstFloor;
  state.counters["first_to_floor"] = ratio(median(first), firstFloor);
  state.counters["new_temperature_ms"] = median(nextMs);
  state.counters["new_temperature_floor_ms"] = median(nextFloors);
  state.counters["new_temperature_to_floor"] = median(nextRatios);
  state.counters["repeated_ms"] = median(repeated);
  state.counters["repeated_floor_ms"] = repeatedFloor;
  state.counters["repeated_to_floor"] = ratio(median(repeated), repeatedFloor);
}

}  // namespace

BENCHMARK(BM_SearchReport)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchSupport::mainWithFirstSearches(argc, argv, &firstSearchChild); }
