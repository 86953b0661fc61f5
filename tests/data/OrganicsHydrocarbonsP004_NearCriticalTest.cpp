// Isobutane (zDefineOrganicsHydrocarbonsP004): the 4.4 MPa isobar next to
// the critical point, where the source gives one segment of the fluid's
// conductivity inside a supplied set: that segment on its breakpoints and
// the supplied segments meeting it and carrying its near-critical rise.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP002_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long ISOBUTANE = 2108;
const Fluids& run() { return classRun(4, 40, 1); }
const int TC = P::THERMAL_CONDUCTIVITY;
double k(int o, double T) { return valueAt(run().at(ISOBUTANE, TC, FLUID, o), TC, T); }

// The source's segment from 397 K to 406 K (degree 5) is segment 2, after
// the supplied liquid-like two and before six; the supplied segments meet
// it within 1 part in 10,000.
TEST(OrganicsHydrocarbonsP004_NearCritical, SourceSegmentAt44MPaOnItsBreakpoints) {
  const BlockOfData& d = run().at(ISOBUTANE, TC, FLUID, 26);
  expectBreakpoints(d, {115.4, 243, 397, 406, 410, 413, 417, 425, 445, 600});
  P002::expectInnerSegment(d, TC, 2, 397, 406, 5, 1e-4);
  EXPECT_NEAR(6.373e-4, k(26, 397), 0.001e-4);
  EXPECT_NEAR(6.899e-4, k(26, 406), 0.001e-4);
}

// At 4.4 MPa the conductivity rises on through 406 K to a peak at 410 K and
// falls back to the dilute side, standing above the 4.2 MPa and 4.6 MPa
// isobars there (whose own peaks stand at the temperatures of their
// heat-capacity peaks, 416.8 K and 422 K) and within 4 % of them from
// 500 K on.
TEST(OrganicsHydrocarbonsP004_NearCritical, SuppliedSegmentsCarryTheRise) {
  EXPECT_LT(k(26, 406), k(26, 408));
  EXPECT_LT(k(26, 408), k(26, 410));
  EXPECT_GT(k(26, 410), k(26, 411));
  EXPECT_GT(k(26, 411), k(26, 413));
  for (int o : {25, 27}) {
    SCOPED_TRACE(o);
    EXPECT_GT(k(26, 406), 1.1 * k(o, 406));
    EXPECT_GT(k(26, 410), 1.5 * k(o, 410));
    for (double T = 500; T <= 600; T += 20) EXPECT_NEAR(1, k(26, T) / k(o, T), 0.04) << T;
  }
  // Falling as the liquid-like fluid warms, as the isobars next to it do.
  for (double T = 243; T < 395; T += 10) EXPECT_GT(k(26, T), k(26, T + 10)) << T;
}

// The critical point of isobutane: 407.8 K, 3.63 MPa.
const double CRITICAL_T = 407.8;
P002::Peak peak(int o) { return P002::peakOf(run().at(ISOBUTANE, TC, FLUID, o), TC, CRITICAL_T - 4, CRITICAL_T + 20); }

// The critical enhancement above the critical pressure: from 3.7 MPa to
// 4.6 MPa each isobar peaks within 4 K below to 20 K above the critical
// temperature, well above its value at Tc + 30 K; the peaks fall away from
// the critical pressure, those of 3.7 MPa to 4.2 MPa at the rising
// temperatures of their heat-capacity peaks; the highest, at 3.7 MPa, is
// the source's largest conductivity, about 2.6e-3 W/(cm-K).
TEST(OrganicsHydrocarbonsP004_NearCritical, IsobarsPeakNextToTheCriticalPoint) {
  const int NEAR[] = {22, 23, 24, 25, 26, 27};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(NEAR[i]);
    const P002::Peak p = peak(NEAR[i]);
    EXPECT_GT(p.value, 1.5 * k(NEAR[i], CRITICAL_T + 30));
    if (i == 0) continue;
    EXPECT_LT(p.value, peak(NEAR[i - 1]).value);
    if (i < 4) {
      EXPECT_GT(p.T, peak(NEAR[i - 1]).T);
    }
  }
  EXPECT_NEAR(2.6e-3, peak(22).value, 0.1 * 2.6e-3);
  EXPECT_NEAR(409, peak(22).T, 1);
  // Below the critical pressure the 3.6 MPa vapour peaks at 408 K, under
  // the 3.7 MPa peak and far above its own value at Tc + 30 K.
  const P002::Peak vapour = P002::peakOf(run().at(ISOBUTANE, TC, FLUID, 21), TC, 407.1 + 1e-6, CRITICAL_T + 20);
  EXPECT_NEAR(408, vapour.T, 0.5);
  EXPECT_LT(vapour.value, peak(22).value);
  EXPECT_GT(vapour.value, 3 * k(21, CRITICAL_T + 30));
}

// Beyond the peak of the higher of two neighbouring isobars, on the
// gas-like side, the conductivity rises with the pressure.
struct Pair {
  int lower, higher;
  double from, to;
};
TEST(OrganicsHydrocarbonsP004_NearCritical, BeyondThePeaksTheConductivityRisesWithPressure) {
  const Pair PAIRS[] = {{21, 22, 409.6, CRITICAL_T + 30},
                        {22, 23, 411.2, CRITICAL_T + 30},
                        {23, 24, 414.4, CRITICAL_T + 30},
                        {24, 25, 417.3, 425}};
  for (const Pair& p : PAIRS) {
    SCOPED_TRACE(testing::Message() << p.lower << " and " << p.higher);
    for (double T = p.from; T <= p.to; T += 0.5) EXPECT_LT(k(p.lower, T), k(p.higher, T)) << T;
  }
  // On the liquid-like side of the source's 4.4 MPa segment the 4.2 MPa
  // isobar stands below it.
  for (double T = 397; T <= 406; T += 1) EXPECT_LT(k(25, T), k(26, T)) << T;
}

// Just above the critical pressure (3.7 MPa to 4 MPa) five or more of a
// conductivity isobar's boundaries lie between 404 K and 412 K.
TEST(OrganicsHydrocarbonsP004_NearCritical, BoundariesCrowdAroundTheCriticalTemperature) {
  for (int o : {22, 23, 24}) {
    const BlockOfData& d = run().at(ISOBUTANE, TC, FLUID, o);
    int inside = 0;
    for (int j = 0; j <= d.getNumOfEqu(); ++j) inside += d.getTemperature(j) >= 404 && d.getTemperature(j) <= 412;
    EXPECT_GE(inside, 5) << o;
  }
}

}  // namespace
