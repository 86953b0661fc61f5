// The foods of zDefineFoodsP05 onwards, for their tests: a run of the
// line's classes loaded once, the identity checks of a food record (element
// family "C" and nothing more) and of a bare separator, and the relations
// the foods' sets follow: an expansion derived from the measured density,
// the mean coefficient from the expansion, and continuity of the sources'
// multi-segment fits at their inner breakpoints.  Kept general for the food
// family: nothing here names a record of one class.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace foods05 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// Names of the food classes first to last ("zDefineFoodsP05" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range("zDefineFoodsP", first, last, 2); }

/// A run of the food classes, first to last (see WeightedClassRun).
class Foods : public WeightedClassRun {
 public:
  Foods(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects a food record: its unique ID and name, the element family "C",
/// and no composition, molecular weight, other names, note or melting and
/// boiling temperatures.
inline void expectFoodRecord(const Material& m, long uid, const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTmp());
  EXPECT_EQ(0.0, m.getTbp());
  EXPECT_GT(DataTest::countDataSets(m), 0);
}

/// Expects a separator that carries its name only.
inline void expectBareSeparator(const Material& m) { SimpleOxidesTest::expectSeparator(m, ""); }

/// The linear expansion from T0 to T that a density change implies:
/// (rho(T0) / rho(T))^(1/3) - 1.
inline double expansionFromDensity(double rhoAtT0, double rhoAtT) { return std::cbrt(rhoAtT0 / rhoAtT) - 1.0; }

/// Expects every inner breakpoint of every curve of the record to join its
/// two segments: the polynomials agree there within `tolerance` (the value
/// the fit type transforms, ln y for a fit of ln y).
inline void expectSegmentsJoin(const Material& m, double tolerance) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  tolerance)
          << str(m.getFullName()) << ", property " << p << ", phase " << q << ", orientation " << r << ", at " << x;
    }
  });
}

/// Expects every curve of the property on the record to stay positive over
/// its whole range and to fall with temperature (201 samples; `slack` of
/// the last value allowed back, for fit ripple), but for the sets at the
/// (phase, orientation) pairs of `notFalling`, whose sources' own curves
/// turn (each caller says why).
inline void expectFallingPositive(const Material& m, int property, double slack,
                                  const std::vector<std::pair<int, int>>& notFalling = {}) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    if (p != property || d.isSinglePointData()) return;
    bool falls = true;
    for (const auto& n : notFalling) falls = falls && !(n.first == q && n.second == r);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    double last = valueAt(d, p, lo);
    for (int k = 1; k <= 200; ++k) {
      const double x = lo + (hi - lo) * k / 200;
      const double v = valueAt(d, p, x);
      EXPECT_GT(v, 0) << "phase " << q << ", orientation " << r << ", at " << x;
      if (falls && v > last * (1 + slack)) {
        ADD_FAILURE() << "phase " << q << ", orientation " << r << ": " << v << " at " << x << " after " << last;
        break;
      }
      last = v;
    }
  });
}

}  // namespace foods05
