// The last complex salts, the tungstates of zDefineSaltsMultiP16 and
// zDefineSaltsMultiP17, for their tests: a run of the classes loaded once
// with the element records' atomic weights, the single-salt record checks
// of the sulfide line (element family, composition and molecular weight of
// the formula, heat capacity pairs, melt sets), and the checks of a solid
// whose expansion and density come from its lattice parameters.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltsSulfidesP00_Support.h"

namespace multi16 {

using namespace sulfides00;

constexpr int DLL = DefinePropNames::DL_L;
constexpr int MTE = DefinePropNames::MTE;
constexpr int CTE = DefinePropNames::CTE;

/// A run of the complex salt classes, first to last (see WeightedClassRun).
class Tungstates : public WeightedClassRun {
 public:
  Tungstates(int first, int last, long start, int records)
      : WeightedClassRun(classNames("zDefineSaltsMultiP", first, last), start, records) {}
};

/// Expects a solid's expansion sets of one orientation (-1: phase level)
/// to hold together: dL/L zero at its reference temperature, the mean
/// coefficient dL/L / (T - Tref), the coefficient d(dL/L)/dT (each within
/// 1 % of the largest coefficient), on one range.
inline void expectSolidExpansion(const Material& m, int orientation, int phase = SOLID, double meanTolerance = 0.01) {
  SCOPED_TRACE(str(m.getFullName()) + " phase " + std::to_string(phase) + " orientation " + std::to_string(orientation));
  const BlockOfData* dll = DataTest::dataSet(m, DLL, phase, orientation);
  const BlockOfData* mte = DataTest::dataSet(m, MTE, phase, orientation);
  const BlockOfData* cte = DataTest::dataSet(m, CTE, phase, orientation);
  ASSERT_NE(nullptr, dll);
  ASSERT_NE(nullptr, mte);
  ASSERT_NE(nullptr, cte);
  const double t0 = dll->getRefTemperatureK();
  EXPECT_EQ(t0, mte->getRefTemperatureK());
  EXPECT_EQ(0.0, cte->getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, t0), 2e-6);
  double largest = 0;
  for (int k = 0; k <= 20; ++k) {
    const double T = low(*cte) + (high(*cte) - low(*cte)) * k / 20;
    largest = std::fmax(largest, std::fabs(valueAt(*cte, CTE, T)));
  }
  for (const BlockOfData* d : {mte, cte}) {
    EXPECT_EQ(low(*dll), low(*d));
    EXPECT_EQ(high(*dll), high(*d));
  }
  for (int k = 0; k <= 10; ++k) {
    const double T = low(*dll) + (high(*dll) - low(*dll)) * k / 10;
    if (std::fabs(T - t0) > 20) {
      EXPECT_NEAR(valueAt(*dll, DLL, T) / (T - t0), valueAt(*mte, MTE, T), meanTolerance * largest) << T << " K";
    }
    const double h = 0.5;
    const double slope = (valueAt(*dll, DLL, T + h) - valueAt(*dll, DLL, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(*cte, CTE, T), 0.01 * largest) << T << " K";
  }
}

/// Expects a density to follow from its value at the expansion's reference
/// temperature and the linear expansion, rho(T) = rho(T0) / (1 + dL/L)^3,
/// within `tolerance`, where both sets hold.
inline void expectDensityFromExpansion(const BlockOfData* rho, const BlockOfData* dll, double tolerance = 1e-3) {
  ASSERT_NE(nullptr, rho);
  ASSERT_NE(nullptr, dll);
  const double t0 = dll->getRefTemperatureK();
  const double lo = std::fmax(low(*rho), low(*dll)), hi = std::fmin(high(*rho), high(*dll));
  for (int k = 0; k <= 10; ++k) {
    const double T = lo + (hi - lo) * k / 10;
    const double expected = valueAt(*rho, RHO, t0) / std::pow(1 + valueAt(*dll, DLL, T), 3);
    EXPECT_NEAR(expected, valueAt(*rho, RHO, T), tolerance * expected) << T << " K";
  }
}

/// The same for a solid's phase-level density and its expansion of one
/// orientation (-1: the phase's).
inline void expectDensityFromExpansion(const Material& m, int orientation, double tolerance = 1e-3) {
  SCOPED_TRACE(str(m.getFullName()));
  expectDensityFromExpansion(DataTest::dataSet(m, RHO, SOLID), DataTest::dataSet(m, DLL, SOLID, orientation), tolerance);
}

}  // namespace multi16
