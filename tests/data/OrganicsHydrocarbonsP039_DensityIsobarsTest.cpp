// 3-Ethylpentane's 51 liquid density isobars (zDefineOrganicsHydrocarbonsP039,
// phase 1), 1 bar to 1900 bar: one quadratic each from 293 K to 353.15 K, the
// tables' 25 C values carried to 20 C.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP039_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p039;

// Each isobar's slot, label (the 1 bar one too, not the one-atmosphere
// name), note, reference, fit, reference temperature 0, version and range.
TEST(OrganicsHydrocarbonsP039_DensityIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) expectIsobar(P::DENSITY, o, densityNote(o), 0);
  EXPECT_EQ(51, ISOBARS);
  EXPECT_EQ("at SS(1 bar)SS", label(0));
  EXPECT_NE(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(UID, P::DENSITY, LIQUID_PHASE, 0));
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, LIQUID_PHASE, ISOBARS));
}

// The ends of the family: about 0.6985 g/cm^3 at 1 bar and 0.7932 at 1900 bar
// at 293 K, 0.6420 and 0.7616 at 353.15 K.
TEST(OrganicsHydrocarbonsP039_DensityIsobars, TheEndsOfTheFamily) {
  EXPECT_NEAR(0.6985, valueAt(isobar(P::DENSITY, 0), P::DENSITY, LOW), 5e-5);
  EXPECT_NEAR(0.7932, valueAt(isobar(P::DENSITY, ISOBARS - 1), P::DENSITY, LOW), 5e-5);
  EXPECT_NEAR(0.6420, valueAt(isobar(P::DENSITY, 0), P::DENSITY, HIGH), 5e-5);
  EXPECT_NEAR(0.7616, valueAt(isobar(P::DENSITY, ISOBARS - 1), P::DENSITY, HIGH), 5e-5);
}

// Every isobar falls with temperature over its range; at a given
// temperature a higher pressure gives a denser liquid, and the liquid
// stiffens as it is compressed: the density gained per bar falls along the
// family.
TEST(OrganicsHydrocarbonsP039_DensityIsobars, TheIsobarsFallWithTemperatureAndRiseWithPressure) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::DENSITY, o);
    double before = valueAt(d, P::DENSITY, LOW);
    for (int j = 1; j <= 60; ++j) {
      const double T = LOW + (HIGH - LOW) * j / 60, v = valueAt(d, P::DENSITY, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
    }
    if (o == 0) continue;
    const double p = std::stod(PRESSURES[o]), lower = std::stod(PRESSURES[o - 1]);
    for (double T : {LOW, 323.15, HIGH}) {
      const double gain = valueAt(d, P::DENSITY, T) - valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T);
      EXPECT_GT(gain, 0) << T << " K";
      if (o >= 2) {
        const double pp = std::stod(PRESSURES[o - 2]);
        const double before = valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T) -
                              valueAt(isobar(P::DENSITY, o - 2), P::DENSITY, T);
        EXPECT_LT(gain / (p - lower), 1.05 * before / (lower - pp)) << T << " K";
      }
    }
  }
}

}  // namespace
