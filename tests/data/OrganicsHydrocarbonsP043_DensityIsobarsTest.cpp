// Methanol's 43 density isobars (zDefineOrganicsHydrocarbonsP043, phase 1):
// to 8 MPa each runs through its phase change, the liquid to the first
// inner breakpoint, a linear bridge 20 K wide, the vapour to 630 K; from
// 10 MPa to 25 MPa the liquid, a cubic and the dense gas above the critical
// point; from 30 MPa two quartics meeting at 480 K, from 80 MPa one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

// The breakpoints of isobar o.
std::vector<double> breakpoints(int o) {
  if (o < SUBCRITICAL) return {180, LIQUID_END[o], LIQUID_END[o] + 20, 630};
  if (o <= 26) return {180, 495, 540, 630};
  if (o <= 31) return {200, 480, 630};
  const double FIRST[] = {200, 200, 200, 220, 220, 220, 220, 240, 260, 300, 400};
  return {FIRST[o - 32], 630};
}

// Each isobar's slot, label, note (to 10 MPa the label and the estimate of
// the phase change, above it the label alone), reference, fit, version and
// breakpoints.
TEST(OrganicsHydrocarbonsP043_DensityIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    expectIsobarTexts(P::DENSITY, o, "2125|24|1|", EquationTypeEnums::POLYNOMINAL, breakpoints(o));
  }
  EXPECT_EQ(43, ISOBARS);
  EXPECT_EQ(nullptr, run().find(UID, P::DENSITY, ISOBAR_PHASE, ISOBARS));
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
// at its inner breakpoints; at a given temperature a higher pressure gives
// a denser fluid (the 0.01 MPa isobar, the source's own, has its liquid
// 0.2 % above the saturated liquid's density and so above the 0.05 MPa
// isobar's; at 300 K the 10 MPa isobar lies 0.07 % below the 8 MPa one,
// within the fits' error, and is compared at 250 K, 400 K and 600 K).  At
// the end of its range below the phase change the liquid lies a little
// above the saturated liquid.
TEST(OrganicsHydrocarbonsP043_DensityIsobars, TheIsobarsFallWithTemperatureAndRiseWithPressure) {
  const BlockOfData& saturated = set(P::DENSITY, SAT_LIQUID_PHASE);
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::DENSITY, o);
    const std::vector<double> x = breakpoints(o);
    double before = valueAt(d, P::DENSITY, x.front());
    for (int j = 1; j <= 200; ++j) {
      const double T = x.front() + (630 - x.front()) * j / 200, v = valueAt(d, P::DENSITY, T);
      EXPECT_LT(v, before) << T << " K";
      before = v;
    }
    for (size_t k = 1; k + 1 < x.size(); ++k) {
      const double below = valueAt(d, P::DENSITY, x[k] - 1e-9), above = valueAt(d, P::DENSITY, x[k] + 1e-9);
      EXPECT_NEAR(below, above, 1e-4 * below) << x[k] << " K";
    }
    if (o < SUBCRITICAL) {
      // Compressed above the vapour pressure, the liquid is denser than the
      // saturated liquid, by up to 2.5 % near the critical point (at the
      // phase change itself within the fit's 0.1 %).
      const double end = LIQUID_END[o], saturatedEnd = valueAt(saturated, P::DENSITY, end);
      EXPECT_GT(valueAt(d, P::DENSITY, end), 0.999 * saturatedEnd);
      EXPECT_LT(valueAt(d, P::DENSITY, end), 1.025 * saturatedEnd);
    }
    if (o > 1) {
      const BlockOfData& lower = isobar(P::DENSITY, o - 1);
      for (double T : {250.0, 400.0, 600.0})
        if (T >= x.front() && T >= breakpoints(o - 1).front()) {
          EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(lower, P::DENSITY, T)) << T << " K";
        }
    }
  }
}

}  // namespace
