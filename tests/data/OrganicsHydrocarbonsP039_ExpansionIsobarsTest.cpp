// 3-Ethylpentane's expansion isobars (zDefineOrganicsHydrocarbonsP039,
// phase 1), 1 bar to 1900 bar, 293 K to 353.15 K: the dL/L, the CTE and the
// MTE calculated from the density isobar of the same pressure.
#include <gtest/gtest.h>

#include <cmath>

#include "data/OrganicsHydrocarbonsP039_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p039;

// The slope of a dL/L curve at T, by central difference.
double slopeOf(const BlockOfData& dll, double T) {
  return (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
}

// Each dL/L and CTE isobar's slot, label and note (the density's with the
// derivation between), reference, fit, version and range; dL/L from 293
// K, the CTE with reference temperature 0.
TEST(OrganicsHydrocarbonsP039_ExpansionIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) {
    expectIsobar(P::DL_L, o, expansionNote(o), LOW);
    expectIsobar(P::CTE, o, expansionNote(o), 0);
  }
  for (int p : {P::DL_L, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, ISOBARS)) << p;
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
  }
}

// Every dL/L isobar is zero at 293 K within 4e-7, rises with temperature
// and follows (rho(293 K) / rho(T))^(1/3) - 1 of its density isobar within
// 7e-7 over the whole range; the compressed liquid expands less.
TEST(OrganicsHydrocarbonsP039_ExpansionIsobars, TheDlLFollowsTheDensity) {
  expectDlLIsobarsFollowTheirDensity(isobar, PRESSURES, ISOBARS, LOW, HIGH, 60, 4e-7, 7e-7);
}

// Each CTE isobar is the slope of the dL/L isobar of its pressure, positive
// and rising with temperature, lower at higher pressure.  Worked values: at
// 1 bar dL/L 0.028516 at 353.15 K, CTE 4.187151e-4 /K at 293 K and
// 5.347233e-4 at 353.15 K; at 1900 bar 0.013626, 1.959776e-4 and 2.586410e-4.
TEST(OrganicsHydrocarbonsP039_ExpansionIsobars, TheCteIsTheSlopeOfTheDlL) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& cte = isobar(P::CTE, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    double before = 0;
    for (int j = 0; j <= 50; ++j) {
      const double T = LOW + 0.01 + (HIGH - LOW - 0.02) * j / 50, c = valueAt(cte, P::CTE, T);
      EXPECT_NEAR(slopeOf(dll, T), c, 1e-6 * c) << T << " K";
      EXPECT_GT(c, before) << T << " K";
      before = c;
    }
    if (o > 0) {
      for (double T : {LOW, HIGH}) {
        EXPECT_LT(valueAt(cte, P::CTE, T), valueAt(isobar(P::CTE, o - 1), P::CTE, T)) << T << " K";
      }
    }
  }
  const BlockOfData& dll0 = isobar(P::DL_L, 0);
  const BlockOfData& dll50 = isobar(P::DL_L, ISOBARS - 1);
  EXPECT_NEAR(0, valueAt(dll0, P::DL_L, LOW), 5e-12);
  EXPECT_NEAR(0.028516, valueAt(dll0, P::DL_L, HIGH), 5e-7);
  EXPECT_NEAR(0.013626, valueAt(dll50, P::DL_L, HIGH), 5e-7);
  EXPECT_NEAR(4.187151e-4, valueAt(isobar(P::CTE, 0), P::CTE, LOW), 5e-11);
  EXPECT_NEAR(5.347233e-4, valueAt(isobar(P::CTE, 0), P::CTE, HIGH), 5e-11);
  EXPECT_NEAR(1.959776e-4, valueAt(isobar(P::CTE, ISOBARS - 1), P::CTE, LOW), 5e-11);
  EXPECT_NEAR(2.586410e-4, valueAt(isobar(P::CTE, ISOBARS - 1), P::CTE, HIGH), 5e-11);
}

// The MTE isobars start at 293 K, their reference temperature and lower
// breakpoint, like the dL/L; each is (rho(293 K) / rho(T))^(1/3) - 1 of its
// density isobar over T - 293 K within 5e-8 /K, at 293 K the CTE of its
// pressure within 0.03 %, rising with temperature and lower at higher
// pressure.  Worked values: about 4.186e-4 /K at 1 bar and 293 K, 4.741e-4
// at 353.15 K; 1.960e-4 and 2.265e-4 at 1900 bar.
TEST(OrganicsHydrocarbonsP039_ExpansionIsobars, TheMteIsTheMeanOfTheDensitysExpansion) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    expectIsobar(P::MTE, o, expansionNote(o), LOW);
    const BlockOfData& mte = isobar(P::MTE, o);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const double atLow = valueAt(mte, P::MTE, LOW);
    EXPECT_NEAR(valueAt(isobar(P::CTE, o), P::CTE, LOW), atLow, 3e-4 * atLow);
    double before = atLow;
    for (int j = 1; j <= 60; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 60, m = valueAt(mte, P::MTE, T);
      EXPECT_NEAR(dLLFromDensity(rho, LOW, T) / (T - LOW), m, 5e-8) << T << " K";
      EXPECT_GT(m, before) << T << " K";
      before = m;
    }
    if (o > 0) {
      for (double T : {LOW, HIGH}) {
        EXPECT_LT(valueAt(mte, P::MTE, T), valueAt(isobar(P::MTE, o - 1), P::MTE, T)) << T << " K";
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(UID, P::MTE, LIQUID_PHASE, ISOBARS));
  EXPECT_NEAR(4.186e-4, valueAt(isobar(P::MTE, 0), P::MTE, LOW), 5e-8);
  EXPECT_NEAR(4.741e-4, valueAt(isobar(P::MTE, 0), P::MTE, HIGH), 5e-8);
  EXPECT_NEAR(1.960e-4, valueAt(isobar(P::MTE, ISOBARS - 1), P::MTE, LOW), 5e-8);
  EXPECT_NEAR(2.265e-4, valueAt(isobar(P::MTE, ISOBARS - 1), P::MTE, HIGH), 5e-8);
}

}  // namespace
