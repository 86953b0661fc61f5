// The hydride family, zDefineHydridesP00, for its tests: a run of its
// classes loaded once with the atomic weights of the element records (its
// compositions carry the molecular weight built from them), and the checks
// its tests share.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BoridesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"
#include "support/DataTestSupport.h"

namespace HydridesTest {

using BoridesTest::expectSpecificHeatOfFit;
using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineHydridesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineHydridesP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Hydrides : public WeightedClassRun {
 public:
  Hydrides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Short names of the fluid properties, beside HandbookCheck::Shorthand.
namespace FluidShorthand {
constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int VISC = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
}  // namespace FluidShorthand

/// Which way a property runs with temperature in one phase: the supplied
/// curves whose phase label is `phase` (and whose orientation label does not
/// hold `skipOrientation`, when given) rise (+1) or fall (-1).
struct Trend {
  int property;
  const char* phase;
  int direction;
  const char* skipOrientation = nullptr;
};

/// Expects every supplied curve a trend names to run its way: no sample of
/// 200 comes back past the best value so far by more than `slack` of it.
inline void expectTrend(const HandbookCheck::Family& f, const Trend& t, double slack) {
  int seen = 0;
  f.forEachSuppliedCurve({t.property}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (str(DataTest::phaseLabel(m, p, q)) != t.phase) return;
    if (t.skipOrientation && r >= 0 &&
        str(DataTest::orientationLabel(m, p, q, r)).find(t.skipOrientation) != std::string::npos)
      return;
    ++seen;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double best = valueAt(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double x = lo + (hi - lo) * k / 200, v = valueAt(d, p, x);
      if (t.direction * (best - v) > slack * std::fabs(best)) {
        ADD_FAILURE() << str(m.getFullName()) << " property " << p << " phase " << q << " orientation " << r << ": "
                      << v << " at " << x << " K, past " << best;
        break;
      }
      if (t.direction * (v - best) > 0) best = v;
    }
  });
  EXPECT_GT(seen, 0) << "property " << t.property << " in " << t.phase;
}

}  // namespace HydridesTest
