// Methanol's density isobars from 0.01 MPa to 8 MPa
// (zDefineOrganicsHydrocarbonsP043, phase 1, orientations 0 to 22): each
// runs through its phase change, the liquid to the first inner breakpoint,
// a linear bridge 20 K wide, the vapour to 630 K.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

// The isobars landed so far, and where each one's liquid ends.
constexpr int LANDED = 23;
constexpr double LIQUID_END[LANDED] = {280, 320, 320, 340, 340, 360, 360, 360, 360, 380, 380, 380,
                                       400, 400, 420, 420, 440, 440, 460, 460, 480, 480, 500};

// Each isobar's slot, label, note (the label and the estimate of the phase
// change), reference, fit, version and breakpoints; the isobars beyond
// these are to come.
TEST(OrganicsHydrocarbonsP043_DensityIsobars, TheIsobarsAndTheirTexts) {
  const std::string estimate = ", actual " + str(ConstantsForDiscontinuities::PHASE_CHANGE) +
                               " temperature is estimated and is within 10K of the temperature here";
  const std::string reference = str(set(P::DENSITY, SAT_LIQUID_PHASE).getReference());
  for (int o = 0; o < LANDED; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::DENSITY, o);
    EXPECT_EQ("2125|24|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(UID, P::DENSITY, ISOBAR_PHASE));
    EXPECT_EQ(label(o), run().orientationLabel(UID, P::DENSITY, ISOBAR_PHASE, o));
    EXPECT_EQ(label(o) + estimate, str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ("982 990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {180, LIQUID_END[o], LIQUID_END[o] + 20, 630});
  }
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, ISOBAR_PHASE, LANDED));
  EXPECT_EQ(5 + LANDED, countSets(run().record(1)).curves);
}

// On the 0.01 MPa isobar 290 K lies on the linear bridge (about 0.4017);
// the bridge meets the liquid at 280 K (0.80323) and the vapour at 300 K
// (0.000129).
TEST(OrganicsHydrocarbonsP043_DensityIsobars, TheLowestIsobarsWorkedValues) {
  const BlockOfData& d = isobar(P::DENSITY, 0);
  EXPECT_NEAR(0.4017, valueAt(d, P::DENSITY, 290), 5e-5);
  EXPECT_NEAR(0.80323, valueAt(d, P::DENSITY, 280 - 1e-9), 5e-6);
  EXPECT_NEAR(0.80323, valueAt(d, P::DENSITY, 280 + 1e-9), 5e-6);
  EXPECT_NEAR(0.000129, valueAt(d, P::DENSITY, 300 - 1e-9), 5e-7);
  EXPECT_NEAR(0.000129, valueAt(d, P::DENSITY, 300 + 1e-9), 5e-7);
}

// Every isobar falls with temperature over its whole range and meets itself
// at both inner breakpoints; at a given temperature a higher pressure gives
// a denser liquid and a denser vapour (the 0.01 MPa isobar, the source's
// own, has its liquid 0.2 % above the saturated liquid's density and so
// above the 0.05 MPa isobar's); at the end of its range the liquid lies a
// little above the saturated liquid.
TEST(OrganicsHydrocarbonsP043_DensityIsobars, TheIsobarsFallWithTemperatureAndRiseWithPressure) {
  const BlockOfData& saturated = set(P::DENSITY, SAT_LIQUID_PHASE);
  for (int o = 0; o < LANDED; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::DENSITY, o);
    double before = valueAt(d, P::DENSITY, 180);
    for (int j = 1; j <= 225; ++j) {
      const double T = 180 + 2.0 * j, v = valueAt(d, P::DENSITY, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
    }
    for (double b : {LIQUID_END[o], LIQUID_END[o] + 20}) {
      const double below = valueAt(d, P::DENSITY, b - 1e-9), above = valueAt(d, P::DENSITY, b + 1e-9);
      EXPECT_NEAR(below, above, 1e-4 * below) << b << " K";
    }
    // Compressed above the vapour pressure, the liquid is denser than the
    // saturated liquid, by up to 2.5 % near the critical point (at the
    // phase change itself within the fit's 0.1 %).
    const double end = LIQUID_END[o], saturatedEnd = valueAt(saturated, P::DENSITY, end);
    EXPECT_GT(valueAt(d, P::DENSITY, end), 0.999 * saturatedEnd);
    EXPECT_LT(valueAt(d, P::DENSITY, end), 1.025 * saturatedEnd);
    if (o > 1) {
      const BlockOfData& lower = isobar(P::DENSITY, o - 1);
      EXPECT_GT(valueAt(d, P::DENSITY, 250), valueAt(lower, P::DENSITY, 250));
      EXPECT_GT(valueAt(d, P::DENSITY, 600), valueAt(lower, P::DENSITY, 600));
    }
  }
}

}  // namespace
