// The foods of zDefineFoodsP05 onwards, for their tests: the family's class
// names, runs and identity checks (from the family header), the record of a
// food compound, and the relations the foods' sets follow: an expansion
// derived from the measured density, the mean coefficient from the
// expansion, and continuity of the sources' multi-segment fits at their
// inner breakpoints.  Kept general for the food family: nothing here names
// a record of one class.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/FoodsTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace foods05 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names and runs (see FoodsTest).
using FoodsTest::classNames;
using FoodsTest::Foods;

/// The family's identity checks (see FoodsTest).
using FoodsTest::expectBareSeparator;
using FoodsTest::expectFoodRecord;

/// Expects a food compound's record: the food record's fields but for the
/// composition and molecular weight made from its formula with the loader's
/// atomic weights, other names given, the element family and the melting
/// and boiling temperatures.
inline void expectCompoundRecord(const Material& m, long uid, const std::string& family,
                                 const std::vector<SimpleOxidesTest::Atoms>& formula, double meltingK, double boilingK) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(SimpleOxidesTest::formulaComposition(formula), str(m.getComposition()));
  EXPECT_NEAR(SimpleOxidesTest::formulaWeight(formula), m.getMolecularWeight(), 0.01);
  EXPECT_FALSE(str(m.getOtherNames()).empty());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(meltingK, m.getTmp());
  EXPECT_EQ(boilingK, m.getTbp());
}

/// The linear expansion from T0 to T that a density change implies:
/// (rho(T0) / rho(T))^(1/3) - 1.
inline double expansionFromDensity(double rhoAtT0, double rhoAtT) { return std::cbrt(rhoAtT0 / rhoAtT) - 1.0; }

/// Expects expansion sets derived from a density curve: dL/L zero at T0 and
/// the cube root of the density ratio above it (within `tolerance`), the
/// CTE its slope, the mean coefficient dL/L over T - T0 at the top of the
/// range (within `meanTolerance`, relative).
inline void expectExpansionFromDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                       const BlockOfData& mte, double T0, double tolerance, double meanTolerance) {
  EXPECT_EQ(T0, dll.getRefTemperatureK());
  EXPECT_EQ(T0, mte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, T0), 1e-10);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  for (int k = 0; k <= 4; ++k) {
    const double T = lo + (hi - lo) * k / 4;
    EXPECT_NEAR(expansionFromDensity(valueAt(rho, P::DENSITY, T0), valueAt(rho, P::DENSITY, T)), valueAt(dll, P::DL_L, T),
                tolerance)
        << T;
    const double h = 0.01;
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h), valueAt(cte, P::CTE, T),
                1e-9)
        << T;
  }
  const double mean = valueAt(dll, P::DL_L, hi) / (hi - T0);
  EXPECT_NEAR(mean, valueAt(mte, P::MTE, hi), meanTolerance * mean);
}

/// Expects the specific heat to be the heat capacity over the molecular
/// weight across the set's range (relative `tolerance`).
inline void expectSpecificHeatPerMole(const BlockOfData& hc, const BlockOfData& sh, double molecularWeight,
                                      double tolerance) {
  const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int k = 0; k <= 20; ++k) {
    const double T = lo + (hi - lo) * k / 20;
    const double expected = valueAt(hc, P::HEAT_CAPACITY, T) / molecularWeight;
    EXPECT_NEAR(expected, valueAt(sh, P::SPECIFIC_HEAT, T), tolerance * std::fabs(expected) + 1e-7) << T;
  }
}

/// The coefficients of a polynomial text by power (index 0 the constant),
/// as many as its highest power needs.
inline std::vector<double> coefficientsOf(const std::string& text) {
  std::vector<double> c;
  std::string t;
  for (char ch : text)
    if (ch != ' ') t += ch;
  size_t i = 0;
  while (i < t.size()) {
    size_t used = 0;
    const double v = std::stod(t.substr(i), &used);
    i += used;
    int power = 0;
    if (i < t.size() && t[i] == 'x') {
      ++i;
      power = 1;
      if (i < t.size() && std::isdigit((unsigned char)t[i])) {
        power = t[i] - '0';
        ++i;
      }
    }
    if ((int)c.size() <= power) c.resize(power + 1, 0.0);
    c[power] = v;
  }
  return c;
}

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
