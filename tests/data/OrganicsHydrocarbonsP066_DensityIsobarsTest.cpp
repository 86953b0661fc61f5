// Propionitrile's 37 liquid density isobars (zDefineOrganicsHydrocarbonsP066,
// phase 1), 0.1 MPa to 50 MPa: one quadratic each from 200 K to 360 K.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/OrganicsHydrocarbonsP066_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

// The density of isobar o at T.
double rho(int o, double T) { return valueAt(isobar(P::DENSITY, o), P::DENSITY, T); }

// Each isobar's slot, label (the 0.1 MPa one too, not the one-atmosphere
// name), note, reference, fit, reference temperature 0, version and range;
// the pressures rise strictly along the orientations.
TEST(OrganicsHydrocarbonsP066_DensityIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) {
    expectIsobar(P::DENSITY, o, 0);
    if (o > 0) {
      EXPECT_GT(pressure(o), pressure(o - 1)) << PRESSURES[o];
    }
  }
  EXPECT_EQ(37, ISOBARS);
  EXPECT_EQ("at SS(0.1 MPa)SS", label(0));
  EXPECT_EQ("at SS(32.5 MPa)SS", label(29));
  EXPECT_NE(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(UID, P::DENSITY, LIQUID_PHASE, 0));
}

// The ends of the family: 0.872332, 0.781003 and 0.711927 g/cm^3 at 0.1
// MPa at 200 K, 293 K and 360 K; 0.887315, 0.814903 and 0.760365 at 50 MPa.
TEST(OrganicsHydrocarbonsP066_DensityIsobars, TheEndsOfTheFamily) {
  const double T[] = {LOW, T0, HIGH};
  const double AT_LOW[] = {0.872332, 0.781003, 0.711927}, AT_HIGH[] = {0.887315, 0.814903, 0.760365};
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(AT_LOW[j], rho(0, T[j]), 5e-7) << T[j];
    EXPECT_NEAR(AT_HIGH[j], rho(ISOBARS - 1, T[j]), 5e-7) << T[j];
  }
}

// Every isobar falls with temperature over its range.  From 218 K on a
// higher pressure gives a denser liquid at every temperature, and the
// liquid stiffens as it is compressed: the density gained per MPa falls
// along the family.  Below 218 K neighbouring isobars may cross, by no
// more than 2e-4 g/cm^3.
TEST(OrganicsHydrocarbonsP066_DensityIsobars, TheIsobarsFallWithTemperatureAndRiseWithPressure) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    double before = rho(o, LOW);
    for (int j = 1; j <= 80; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 80, v = rho(o, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
    }
    if (o == 0) continue;
    for (double T = LOW; T <= HIGH; T += 2) {
      const double gain = rho(o, T) - rho(o - 1, T);
      if (T >= 218) {
        EXPECT_GT(gain, 0) << T << " K";
      } else {
        EXPECT_GT(gain, -2e-4) << T << " K";
      }
    }
    if (o < 2) continue;
    for (double T : {220.0, T0, HIGH}) {
      const double perMPa = (rho(o, T) - rho(o - 1, T)) / (pressure(o) - pressure(o - 1));
      const double lower = (rho(o - 1, T) - rho(o - 2, T)) / (pressure(o - 1) - pressure(o - 2));
      EXPECT_LT(perMPa, 1.05 * lower) << T << " K";
    }
  }
}

// The compression between the source's own isobars: at 293 K the liquid
// is 1.0 % denser at 10 MPa than at 0.1 MPa (a compressibility of about
// 1.0e-3 /MPa) and 4.3 % at 50 MPa, and at 360 K, warmer and softer, 1.7 %
// and 6.8 %.
TEST(OrganicsHydrocarbonsP066_DensityIsobars, TheCompressionOfTheLiquid) {
  EXPECT_NEAR(1.0100, rho(13, T0) / rho(0, T0), 5e-4);
  EXPECT_NEAR(1.0434, rho(ISOBARS - 1, T0) / rho(0, T0), 5e-4);
  EXPECT_NEAR(1.0168, rho(13, HIGH) / rho(0, HIGH), 5e-4);
  EXPECT_NEAR(1.0680, rho(ISOBARS - 1, HIGH) / rho(0, HIGH), 5e-4);
}

}  // namespace
