// Search/Report runs over the whole built-in database, loaded once by the
// program's loader: the search of three property limits the window's test
// of speed has always used (every value of thermal conductivity, density and
// elastic modulus at 293 K +- 10, each optional), and a search that a user
// would type (k >= 1 W/(cm K), E >= 50 GPa, 2 <= density <= 5 g/cm3 at
// 300 K, all required).
//
// The first search of a process is measured in fresh processes (this
// program started again with --first-search=<query>, which loads the
// database and prints the time of one run of the query), the later ones in
// this process.  The floor is the evaluations alone: the segments the run
// evaluates, parsed beforehand, evaluated at the query's condition and
// compared with its limits, in the order the run needs them (each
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
#include "search/SearchReportEngine.h"

namespace {

const int FIRST_SEARCH_PROCESSES = 9;
const int LATER_RUNS = 21;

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

// The segments a run of q evaluates, parsed, each with its condition and
// the limits it is compared with, grouped by material and property in the
// order the run visits them: what the floor evaluates.
struct Evaluation {
  FormattedEquation equation;
  double x, lower, upper;
};
struct Group {
  int evaluations;  ///< of the next ones
  bool required;
  bool lastOfMaterial;
};
struct Evaluations {
  std::vector<Evaluation> all;
  std::vector<Group> groups;
};

Evaluations evaluationsOf(const SearchReportQuery& q) {
  Evaluations out;
  const FXArray<Material>& materials = database().materials;
  UnitsDefinitions units;
  const double t = std::strtod(q.temperature.text(), nullptr);
  const double range = std::strtod(q.temperatureRange.text(), nullptr);
  for (FXint i = 0; i < materials.no(); ++i) {
    if (materials[i].isSeparator()) continue;
    for (const SearchReportQuery::Included& p : q.standard) {
      Group group{0, !p.optional, &p == &q.standard.back()};
      auto add = [&](const BlockOfData* d) {
        if (!d || d->numOfEqu < 1) return;
        const int n = d->numOfEqu;
        const double margin = 1.0 + (d->isSinglePointData() ? range : 0.0);
        if (t < d->getTemperature(0) - margin || t > d->getTemperature(n) + margin) return;
        int zone = 0;
        while (zone < n - 1 && !(d->getTemperature(zone) <= t && t <= d->getTemperature(zone + 1))) ++zone;
        Evaluation e;
        e.equation.setEquation(units.getUnitConversionFactor(p.id), p.id, 0, d->equationType, d->getEquation(zone),
                               false, 1.0);
        e.x = t;
        e.lower = p.lowerText.empty() ? -1e100 : std::strtod(p.lowerText.text(), nullptr);
        e.upper = p.upperText.empty() ? 1e100 : std::strtod(p.upperText.text(), nullptr);
        out.all.push_back(e);
        ++group.evaluations;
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

// Evaluates as the run does: each property's sets until one lies within its
// limits, the material's other properties only while none that is required
// has failed.
double floorMs(const Evaluations& evaluations) {
  std::vector<double> times;
  for (int run = 0; run < LATER_RUNS; ++run) {
    const auto start = std::chrono::steady_clock::now();
    long within = 0;
    const Evaluation* e = evaluations.all.data();
    bool skipping = false;
    for (const Group& g : evaluations.groups) {
      bool found = false;
      for (int k = 0; k < g.evaluations; ++k, ++e) {
        if (skipping || found) continue;
        const double v = e->equation.value(e->x);
        found = v >= e->lower && v <= e->upper;
      }
      within += found;
      if (g.required && !found) skipping = true;
      if (g.lastOfMaterial) skipping = false;
    }
    benchmark::DoNotOptimize(within);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return median(times);
}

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
  std::vector<double> later;
  for (int run = 0; run < LATER_RUNS; ++run) later.push_back(runMs(q, nullptr));
  const Evaluations evaluations = evaluationsOf(q);
  const double floor = floorMs(evaluations);
  state.SetLabel(QUERY_NAMES[which]);
  state.counters["materials"] = (double)count;
  state.counters["data_sets"] = (double)BenchSupport::countSets(database().materials, count);
  state.counters["rows"] = (double)rows;
  state.counters["first_ms"] = median(first);
  state.counters["later_ms"] = median(later);
  state.counters["evaluations"] = (double)evaluations.all.size();
  state.counters["floor_ms"] = floor;
  state.counters["first_to_floor"] = floor > 0 ? median(first) / floor : 0.0;
  state.counters["later_to_floor"] = floor > 0 ? median(later) / floor : 0.0;
}

}  // namespace

BENCHMARK(BM_SearchReport)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return BenchSupport::mainWithFirstSearches(argc, argv, &firstSearchChild); }
