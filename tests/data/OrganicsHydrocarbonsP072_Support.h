// The organic nitrogen compounds of zDefineOrganicsHydrocarbonsP072, for
// their tests: the class loaded on its own, its handbook audit, and a
// tricyclic compound's sets of the 1993 review (the saturated liquid, the
// two vapour pressures, the heat capacities at vapour saturation and of
// the ideal gas on the 0.1 MPa isobar).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/OrganicsHydrocarbonsP071_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p072 {

constexpr int PART = 72;
constexpr int RECORDS = 25;

/// The phase slots of the tricyclic compounds' sets.
constexpr int SOLID = 0, LIQUID = 1, SATURATED = 2, IDEAL_GAS = 3;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// A tricyclic compound's set at `phase` (the ideal gas at orientation 0).
inline const BlockOfData& reviewSet(long uid, int property, int phase) {
  return phase == IDEAL_GAS ? run().at(uid, property, phase, 0) : run().at(uid, property, phase);
}

/// A tricyclic compound: its melting point, the saturated liquid's upper
/// end, the solid's and the liquid's vapour-pressure breakpoints, the
/// heat capacities' breakpoints (empty: none) and the molecular weight of
/// its composition.
struct Tricyclic {
  long uid;
  double Tm, saturatedTo;
  std::vector<double> solidVapour, liquidVapour, solid, liquid;
  double mw;
};

/// Expects the saturated liquid's dL/L to be (rho(Tm) / rho(T))^(1/3) - 1
/// within `tolerance` and zero at the melting point, the CTE its slope and
/// the MTE dL/L / (T - Tm) within `meanTolerance` (relative) above
/// Tm + 10 K; every specific heat the heat capacity over its molecular
/// weight; the solid's pressure at the melting point the liquid's within
/// `tripleTolerance` (relative).
inline void expectDerivedSets(const Tricyclic& t, double tolerance, double meanTolerance, double tripleTolerance) {
  SCOPED_TRACE(t.uid);
  const BlockOfData &rho = reviewSet(t.uid, P::DENSITY, SATURATED), &dll = reviewSet(t.uid, P::DL_L, SATURATED);
  const BlockOfData &cte = reviewSet(t.uid, P::CTE, SATURATED), &mte = reviewSet(t.uid, P::MTE, SATURATED);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, t.Tm), 1e-5);
  for (double T : Alcohols::overRange(rho, 30)) {
    SCOPED_TRACE(T);
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, t.Tm, T), d, tolerance);
    const double h = 0.01, slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    if (T > t.Tm + 10) { EXPECT_NEAR(d / (T - t.Tm), valueAt(mte, P::MTE, T), meanTolerance * std::fabs(d / (T - t.Tm))); }
  }
  for (int phase : {SOLID, LIQUID, IDEAL_GAS}) {
    if (phase != IDEAL_GAS && t.solid.empty()) continue;
    const BlockOfData &hc = reviewSet(t.uid, P::HEAT_CAPACITY, phase), &sh = reviewSet(t.uid, P::SPECIFIC_HEAT, phase);
    for (double T : Alcohols::overRange(hc, 30))
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / t.mw,
                  valueAt(sh, P::SPECIFIC_HEAT, T),
                  1e-6 * valueAt(hc, P::HEAT_CAPACITY, T))
          << phase << " " << T;
  }
  const double solid = valueAt(reviewSet(t.uid, P::VAPOR_PRESSURE, SOLID), P::VAPOR_PRESSURE, t.Tm);
  const double liquid = valueAt(reviewSet(t.uid, P::VAPOR_PRESSURE, LIQUID), P::VAPOR_PRESSURE, t.Tm);
  EXPECT_NEAR(liquid, solid, tripleTolerance * liquid);
}

}  // namespace p072
}  // namespace OrganicsHydrocarbonsTest
