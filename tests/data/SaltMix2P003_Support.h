// The silver salt mixtures from zDefine2SaltMixP003 on, for their tests:
// the bounds the expansion curves computed from a density line must keep,
// and the reading of a conductance pair's base note.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2TestSupport.h"

namespace SaltMix2P003Test {

using namespace SaltMix2Test;

/// The linear expansion from x0 of a melt whose volume goes as 1/rho, with
/// the exponent the family's expansion curves were computed with.
inline double expansionFromDensity(const BlockOfData& rho, double x0, double T) {
  return std::pow(valueAt(rho, RHO, x0) / valueAt(rho, RHO, T), 0.333333) - 1;
}

/// Expects the dL/L, mean coefficient and coefficient computed from the
/// record's density to keep the family's bounds: dL/L zero at x0 within
/// 2e-8 and within 2e-5 (cubic) or 2e-4 (quadratic) of its top value from
/// the density's expansion; the mean coefficient within 1e-4 (cubic) or
/// 4e-4 (quadratic) of the slope at x0 from dL/L / (T - x0); at x0 the mean
/// coefficient and the coefficient agree (both are the slope there) within
/// 2e-4 (cubic) or 1e-3 (quadratic): the least-squares dL/L's slope at the
/// end of a range of several hundred kelvin is that far off.
inline void expectExpansionBounds(const Material& m) {
  SCOPED_TRACE(str(m.getFullName()));
  const BlockOfData* rho = DataTest::dataSet(m, RHO, LIQUID);
  if (!rho) return;
  const BlockOfData* dll = DataTest::dataSet(m, DLL, LIQUID);
  const BlockOfData* mte = DataTest::dataSet(m, MTE, LIQUID);
  const BlockOfData* cte = DataTest::dataSet(m, CTE, LIQUID);
  ASSERT_TRUE(dll && mte && cte);
  const bool cubic = str(dll->getEquation(0)).find("x3") != std::string::npos;
  const double x0 = low(*rho), x1 = high(*rho);
  const double top = expansionFromDensity(*rho, x0, x1);
  const double slope0 = -0.333333 * std::stod(str(rho->getEquation(0))) / valueAt(*rho, RHO, x0);
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, x0), 2e-8);
  for (int k = 0; k <= 40; ++k) {
    const double T = x0 + (x1 - x0) * k / 40;
    EXPECT_NEAR(expansionFromDensity(*rho, x0, T), valueAt(*dll, DLL, T), (cubic ? 2e-5 : 2e-4) * top) << T << " K";
    const double mean = k == 0 ? slope0 : expansionFromDensity(*rho, x0, T) / (T - x0);
    EXPECT_NEAR(mean, valueAt(*mte, MTE, T), (cubic ? 1e-4 : 4e-4) * slope0) << T << " K";
  }
  EXPECT_NEAR(valueAt(*mte, MTE, x0), valueAt(*cte, CTE, x0), (cubic ? 2e-4 : 1e-3) * slope0);
}

/// The base note of a conductance pair: the conductivity set's note (the
/// resistivity's adds the reciprocal remark, which the family checks hold).
inline std::string pairBase(const Mixtures& run, long uid) { return str(run.at(uid, SIGMA, LIQUID).getNote()); }

}  // namespace SaltMix2P003Test
