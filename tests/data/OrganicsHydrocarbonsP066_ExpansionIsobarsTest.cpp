// Propionitrile's expansion isobars (zDefineOrganicsHydrocarbonsP066, phase
// 1), 0.1 MPa to 50 MPa, 200 K to 360 K: the dL/L that the density isobar of
// the same pressure implies, its slope the CTE, and the MTE from 293 K.
#include <gtest/gtest.h>

#include <cmath>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

double value(int property, int o, double T) { return valueAt(isobar(property, o), property, T); }

// The slope of a dL/L isobar at T, by central difference.
double slopeOf(int o, double T) { return (value(P::DL_L, o, T + 0.01) - value(P::DL_L, o, T - 0.01)) / 0.02; }

// Each dL/L, CTE and MTE isobar's slot, label and note, reference, fit,
// version and range; the dL/L and MTE from 293 K, the CTE with reference
// temperature 0.
TEST(OrganicsHydrocarbonsP066_ExpansionIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) {
    expectIsobar(P::DL_L, o, T0);
    expectIsobar(P::CTE, o, 0);
    expectIsobar(P::MTE, o, T0);
  }
}

// Every dL/L isobar is zero at 293 K within 1e-11, rises with temperature
// and follows (rho(293 K) / rho(T))^(1/3) - 1 of its density isobar within
// 7e-5 over the whole range; the compressed liquid expands less.  Worked
// values: -0.036194 at 200 K and 0.031286 at 360 K at 0.1 MPa, -0.027979
// and 0.023336 at 50 MPa.
TEST(OrganicsHydrocarbonsP066_ExpansionIsobars, TheDlLFollowsTheDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    EXPECT_NEAR(0, value(P::DL_L, o, T0), 1e-11);
    double before = value(P::DL_L, o, LOW);
    for (int j = 0; j <= 80; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 80, v = value(P::DL_L, o, T);
      EXPECT_NEAR(dLLFromDensity(rho, T0, T), v, 7e-5) << T << " K";
      if (j > 0) {
        EXPECT_GT(v, before) << T << " K";
      }
      before = v;
    }
    if (o > 0) {
      EXPECT_LT(value(P::DL_L, o, HIGH), value(P::DL_L, o - 1, HIGH));
      EXPECT_GT(value(P::DL_L, o, LOW), value(P::DL_L, o - 1, LOW));
    }
  }
  EXPECT_NEAR(-0.036194, value(P::DL_L, 0, LOW), 5e-7);
  EXPECT_NEAR(0.031286, value(P::DL_L, 0, HIGH), 5e-7);
  EXPECT_NEAR(-0.027979, value(P::DL_L, ISOBARS - 1, LOW), 5e-7);
  EXPECT_NEAR(0.023336, value(P::DL_L, ISOBARS - 1, HIGH), 5e-7);
}

// Each CTE isobar is the slope of the dL/L isobar of its pressure,
// positive and rising with temperature, and lower at each higher pressure.
// Worked values at 293 K: 4.3128e-4 /K at 0.1 MPa, 3.2691e-4 at 50 MPa.
TEST(OrganicsHydrocarbonsP066_ExpansionIsobars, TheCteIsTheSlopeOfTheDlL) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    double before = 0;
    for (int j = 0; j <= 50; ++j) {
      const double T = LOW + 0.01 + (HIGH - LOW - 0.02) * j / 50, c = value(P::CTE, o, T);
      EXPECT_NEAR(slopeOf(o, T), c, 1e-6 * c) << T << " K";
      EXPECT_GT(c, before) << T << " K";
      before = c;
    }
    if (o > 0) {
      for (double T : {LOW, T0, HIGH}) {
        EXPECT_LT(value(P::CTE, o, T), value(P::CTE, o - 1, T)) << T << " K";
      }
    }
  }
  EXPECT_NEAR(4.3128e-4, value(P::CTE, 0, T0), 5e-9);
  EXPECT_NEAR(3.2691e-4, value(P::CTE, ISOBARS - 1, T0), 5e-9);
}

// Each MTE isobar is a quadratic of its own: within 0.06 % of its dL/L over
// T - 293 K over the whole range, at 293 K within 0.003 % of the CTE of
// its pressure, rising with temperature and lower at higher pressure.
// Worked values: 4.3129e-4 /K at 293 K and 4.6721e-4 at 360 K at 0.1 MPa,
// 3.2691e-4 at 293 K at 50 MPa.
TEST(OrganicsHydrocarbonsP066_ExpansionIsobars, TheMteIsTheMeanOfTheDlL) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const double atT0 = value(P::MTE, o, T0);
    EXPECT_NEAR(value(P::CTE, o, T0), atT0, 3e-5 * atT0);
    double before = value(P::MTE, o, LOW);
    for (int j = 0; j <= 80; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 80, m = value(P::MTE, o, T);
      if (std::fabs(T - T0) > 0.5) {
        EXPECT_NEAR(value(P::DL_L, o, T) / (T - T0), m, 6e-4 * m) << T << " K";
      }
      if (j > 0) {
        EXPECT_GT(m, before) << T << " K";
      }
      before = m;
    }
    if (o > 0) {
      for (double T : {LOW, T0, HIGH}) {
        EXPECT_LT(value(P::MTE, o, T), value(P::MTE, o - 1, T)) << T << " K";
      }
    }
  }
  EXPECT_NEAR(4.3129e-4, value(P::MTE, 0, T0), 5e-9);
  EXPECT_NEAR(4.6721e-4, value(P::MTE, 0, HIGH), 5e-9);
  EXPECT_NEAR(3.2691e-4, value(P::MTE, ISOBARS - 1, T0), 5e-9);
}

}  // namespace
