// Methanol's viscosity (zDefineOrganicsHydrocarbonsP043): the saturated
// liquid and vapour at phases 2 and 3 and the 43 isobars of phase 1, ln of
// the viscosity a polynomial in T.  To 6 MPa each isobar runs through its
// phase change, the liquid to the first inner breakpoint, a straight line
// in ln y 20 K wide, the vapour to 630 K; at 8 MPa the bridge is a
// quadratic, from 10 MPa to 25 MPa a cubic over 495 K to 540 K; from
// 30 MPa two quartics meet at 460 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

// The breakpoints of viscosity isobar o.
std::vector<double> breakpoints(int o) {
  if (o < SUBCRITICAL) return {180, LIQUID_END[o], LIQUID_END[o] + 20, 630};
  if (o <= 26) return {180, 495, 540, 630};
  const double FIRST[] = {200, 200, 200, 200, 200, 200, 200, 200, 220, 220, 220, 220, 240, 240, 240, 260};
  return {FIRST[o - 27], 460, 630};
}

double viscosity(const BlockOfData& d, double T) { return valueAt(d, P::VISCOSITY, T); }

// Each isobar's slot, label, note (to 10 MPa the label and the estimate of
// the phase change, above it the label alone), reference, fit, version and
// breakpoints; up to 25 MPa the density isobar of the same pressure has the
// same breakpoints.  Phase 1 holds no phase-level viscosity.
TEST(OrganicsHydrocarbonsP043_ViscosityIsobars, TheIsobarsAndTheirTexts) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    expectIsobarTexts(P::VISCOSITY, o, "2125|26|1|", EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, breakpoints(o));
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    if (o <= 26) {
      const BlockOfData& rho = isobar(P::DENSITY, o);
      for (int k = 0; k <= 3; ++k) EXPECT_DOUBLE_EQ(rho.getTemperature(k), d.getTemperature(k)) << k;
    }
  }
  EXPECT_EQ(nullptr, run().find(UID, P::VISCOSITY, ISOBAR_PHASE, ISOBARS));
  EXPECT_EQ(nullptr, run().find(UID, P::VISCOSITY, ISOBAR_PHASE));
}

// To 6 MPa the bridge is a straight line in ln y: its midpoint the
// geometric mean of its ends.  At 0.01 MPa it runs from the liquid's
// 0.718 mPa-s at 280 K to the vapour's 9.70 uPa-s at 300 K; at 290 K it
// gives 8.35e-5 Pa-s.
TEST(OrganicsHydrocarbonsP043_ViscosityIsobars, TheBridgeIsStraightInTheLogarithm) {
  const BlockOfData& lowest = isobar(P::VISCOSITY, 0);
  EXPECT_NEAR(0.718e-3, viscosity(lowest, 280), 0.001e-3);
  EXPECT_NEAR(9.70e-6, viscosity(lowest, 300), 0.01e-6);
  EXPECT_NEAR(8.35e-5, viscosity(lowest, 290), 0.01e-5);
  for (int o = 0; o <= 21; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const double a = LIQUID_END[o], b = a + 20;
    EXPECT_NEAR(std::sqrt(viscosity(d, a) * viscosity(d, b)), viscosity(d, a + 10), 1e-6 * viscosity(d, a + 10));
    EXPECT_GT(viscosity(d, a) / viscosity(d, b), 4) << "the liquid is far more viscous than its vapour";
  }
}

// Every isobar meets itself at its inner breakpoints.  The liquid grows
// less viscous with temperature on every isobar; to 5 MPa the vapour grows
// more viscous, as a gas does (at 6 MPa and 8 MPa, dense near the critical
// point, it first thins); from 30 MPa the compressed fluid falls over
// its whole range.  At 250 K from 10 MPa on and at 600 K from 0.05 MPa on
// a higher pressure gives a more viscous fluid (below 10 MPa the liquids'
// fits differ by more than the pressure's 0.1 % at most).
TEST(OrganicsHydrocarbonsP043_ViscosityIsobars, TheIsobarsRunTheHandbookWay) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const std::vector<double> x = breakpoints(o);
    for (size_t k = 1; k + 1 < x.size(); ++k) {
      const double below = viscosity(d, x[k] - 1e-9), above = viscosity(d, x[k] + 1e-9);
      EXPECT_NEAR(below, above, 1e-5 * below) << x[k] << " K";
    }
    const double liquidEnd = o < SUBCRITICAL ? x[1] : (o <= 26 ? 495 : 630);
    for (int j = 1; j <= 100; ++j) {
      const double T = x[0] + (liquidEnd - x[0]) * j / 100, before = x[0] + (liquidEnd - x[0]) * (j - 1) / 100;
      EXPECT_LT(viscosity(d, T), viscosity(d, before)) << T << " K";
    }
    if (o <= 20) {
      for (int j = 1; j <= 50; ++j) {
        const double T = x[2] + (630 - x[2]) * j / 50, before = x[2] + (630 - x[2]) * (j - 1) / 50;
        EXPECT_GT(viscosity(d, T), viscosity(d, before)) << T << " K";
      }
    }
    if (o >= 2) {
      EXPECT_GT(viscosity(d, 600), viscosity(isobar(P::VISCOSITY, o - 1), 600));
    }
    if (o >= 24) {
      EXPECT_GT(viscosity(d, 250), viscosity(isobar(P::VISCOSITY, o - 1), 250));
    }
  }
}

// The saturated liquid and vapour: both noted "saturated vapor", citing the
// correlation, version 990.  The liquid follows the quoted 0.01 MPa
// isobar's liquid within 3 % to 280 K (the Vogel form it is fitted to
// meets the handbook's values above) and falls to the critical point; the
// vapour follows its vapour within 1 % from 300 K to 380 K (0.35 MPa; its
// residual part grows with the saturated vapour's density) and rises; at
// 512 K the two lie within a factor of 2 of each other.
TEST(OrganicsHydrocarbonsP043_ViscosityIsobars, TheSaturatedLiquidAndVapour) {
  const BlockOfData& liquid = set(P::VISCOSITY, SAT_LIQUID_PHASE);
  const BlockOfData& vapour = set(P::VISCOSITY, SAT_VAPOR_PHASE);
  const std::string reference = str(set(P::DENSITY, SAT_LIQUID_PHASE).getReference());
  for (const BlockOfData* d : {&liquid, &vapour}) {
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(d->getNote()));
    EXPECT_EQ(reference, str(d->getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d->getEquationType());
    EXPECT_DOUBLE_EQ(0, d->getRefTemperatureK());
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run().phaseLabel(UID, P::VISCOSITY, SAT_LIQUID_PHASE));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(UID, P::VISCOSITY, SAT_VAPOR_PHASE));
  expectBreakpoints(liquid, {176, 340, 470, 510, 512});
  expectBreakpoints(vapour, {176, 435, 510, 512});
  const BlockOfData& lowest = isobar(P::VISCOSITY, 0);
  for (double T = 180; T <= 280; T += 5) EXPECT_NEAR(viscosity(lowest, T), viscosity(liquid, T), 0.03 * viscosity(lowest, T)) << T;
  for (double T = 300; T <= 380; T += 5) EXPECT_NEAR(viscosity(lowest, T), viscosity(vapour, T), 0.01 * viscosity(lowest, T)) << T;
  for (double T = 178; T <= 512; T += 2) {
    EXPECT_LT(viscosity(liquid, T), viscosity(liquid, T - 2)) << T;
    EXPECT_GT(viscosity(vapour, T), viscosity(vapour, T - 2)) << T;
    EXPECT_GT(viscosity(liquid, T), viscosity(vapour, T)) << T;
  }
  EXPECT_LT(viscosity(liquid, 512) / viscosity(vapour, 512), 2);
  for (const BlockOfData* d : {&liquid, &vapour})
    for (double b : {d->getTemperature(1), d->getTemperature(2)}) {
      EXPECT_NEAR(viscosity(*d, b - 1e-9), viscosity(*d, b + 1e-9), 1e-5 * viscosity(*d, b)) << b;
    }
}

}  // namespace
