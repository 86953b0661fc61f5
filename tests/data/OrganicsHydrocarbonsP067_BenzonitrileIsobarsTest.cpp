// Benzonitrile's liquid isobars (zDefineOrganicsHydrocarbonsP067, phase 1),
// 0.1 MPa to 50 MPa at propionitrile's pressures, 293 K to 460 K: the
// density, the dL/L it implies, its slope the CTE, and the MTE from 293 K.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

constexpr double LOW = BENZONITRILE_LOW, HIGH = BENZONITRILE_HIGH;

double value(int property, int o, double T) { return valueAt(benzonitrileIsobar(property, o), property, T); }

// Each isobar's slot, label, note, reference, fit, reference temperature
// (293 K for the dL/L and MTE, 0 for the density and CTE), version and
// range.
TEST(OrganicsHydrocarbonsP067_BenzonitrileIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) {
    expectBenzonitrileIsobar(P::DENSITY, o, 0);
    expectBenzonitrileIsobar(P::DL_L, o, LOW);
    expectBenzonitrileIsobar(P::CTE, o, 0);
    expectBenzonitrileIsobar(P::MTE, o, LOW);
  }
  EXPECT_EQ("at SS(0.1 MPa)SS, extrapolated from $$25C$$ to $$20C$$", benzonitrileNote(0));
}

// The densities fall with temperature and rise with each step in pressure
// at every temperature, the liquid stiffening as it is compressed.  Ends:
// 1.005281 and 0.847046 g/cm^3 at 293 K and 460 K at 0.1 MPa, 1.033660 and
// 0.903834 at 50 MPa.
TEST(OrganicsHydrocarbonsP067_BenzonitrileIsobars, TheDensityFallsWithTemperatureAndRisesWithPressure) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    double before = value(P::DENSITY, o, LOW);
    for (int j = 1; j <= 80; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 80, v = value(P::DENSITY, o, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
      if (o > 0) {
        EXPECT_GT(v, value(P::DENSITY, o - 1, T)) << T << " K";
      }
    }
    if (o < 2) continue;
    for (double T : {LOW, 380.0, HIGH}) {
      const double perMPa = (value(P::DENSITY, o, T) - value(P::DENSITY, o - 1, T)) / (pressure(o) - pressure(o - 1));
      const double lower =
          (value(P::DENSITY, o - 1, T) - value(P::DENSITY, o - 2, T)) / (pressure(o - 1) - pressure(o - 2));
      EXPECT_LT(perMPa, 1.05 * lower) << T << " K";
    }
  }
  EXPECT_NEAR(1.005281, value(P::DENSITY, 0, LOW), 5e-7);
  EXPECT_NEAR(0.847046, value(P::DENSITY, 0, HIGH), 5e-7);
  EXPECT_NEAR(1.033660, value(P::DENSITY, ISOBARS - 1, LOW), 5e-7);
  EXPECT_NEAR(0.903834, value(P::DENSITY, ISOBARS - 1, HIGH), 5e-7);
}

// Every dL/L isobar is zero at 293 K within 1e-11, rises with temperature
// and follows (rho(293 K) / rho(T))^(1/3) - 1 of its density isobar within
// 1.1e-5; the compressed liquid expands less.  0.058749 at 460 K at 0.1
// MPa, 0.045754 at 50 MPa.
TEST(OrganicsHydrocarbonsP067_BenzonitrileIsobars, TheDlLFollowsTheDensity) {
  expectDlLIsobarsFollowTheirDensity(benzonitrileIsobar, PRESSURES, ISOBARS, LOW, HIGH, 80, 1e-11, 1.1e-5);
  EXPECT_NEAR(0.058749, value(P::DL_L, 0, HIGH), 5e-7);
  EXPECT_NEAR(0.045754, value(P::DL_L, ISOBARS - 1, HIGH), 5e-7);
}

// Each CTE isobar is the slope of its dL/L, rising with temperature and
// lower at each higher pressure: 2.711042e-4 /K at 293 K and 4.489133e-4 at
// 460 K at 0.1 MPa.  Each MTE isobar lies within 0.3 % of its dL/L over
// T - 293 K from 294 K on, rising and lower at each higher pressure:
// 2.631335e-4 /K at 293 K and 2.739798e-4 at 460 K at 50 MPa.
TEST(OrganicsHydrocarbonsP067_BenzonitrileIsobars, TheCteAndMteFollowTheDlL) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    double cteBefore = 0, mteBefore = 0;
    for (int j = 0; j <= 60; ++j) {
      const double T = LOW + 1 + (HIGH - LOW - 1.01) * j / 60;
      const double c = value(P::CTE, o, T), m = value(P::MTE, o, T);
      const double slope = (value(P::DL_L, o, T + 0.01) - value(P::DL_L, o, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, c, 1e-6 * c) << T << " K";
      EXPECT_NEAR(value(P::DL_L, o, T) / (T - LOW), m, 3e-3 * m) << T << " K";
      EXPECT_GT(c, cteBefore) << T << " K";
      EXPECT_GT(m, mteBefore) << T << " K";
      cteBefore = c;
      mteBefore = m;
    }
    if (o == 0) continue;
    for (double T : {LOW, 380.0, HIGH}) {
      EXPECT_LT(value(P::CTE, o, T), value(P::CTE, o - 1, T)) << T << " K";
      EXPECT_LT(value(P::MTE, o, T), value(P::MTE, o - 1, T)) << T << " K";
    }
  }
  EXPECT_NEAR(2.711042e-4, value(P::CTE, 0, LOW), 5e-11);
  EXPECT_NEAR(4.489133e-4, value(P::CTE, 0, HIGH), 5e-11);
  EXPECT_NEAR(2.631335e-4, value(P::MTE, ISOBARS - 1, LOW), 5e-11);
  EXPECT_NEAR(2.739798e-4, value(P::MTE, ISOBARS - 1, HIGH), 5e-11);
}

}  // namespace
