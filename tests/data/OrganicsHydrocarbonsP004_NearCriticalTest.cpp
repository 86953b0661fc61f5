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
// falls back to the dilute side, standing well above the supplied 4.2 MPa
// and 4.6 MPa isobars there (which have no such rise) and within 4 % of
// them from 500 K on.
TEST(OrganicsHydrocarbonsP004_NearCritical, SuppliedSegmentsCarryTheRise) {
  EXPECT_LT(k(26, 406), k(26, 408));
  EXPECT_LT(k(26, 408), k(26, 410));
  EXPECT_GT(k(26, 410), k(26, 411));
  EXPECT_GT(k(26, 411), k(26, 413));
  for (int o : {25, 27}) {
    SCOPED_TRACE(o);
    EXPECT_GT(k(26, 406), 1.5 * k(o, 406));
    EXPECT_GT(k(26, 410), 2.5 * k(o, 410));
    for (double T = 500; T <= 600; T += 20) EXPECT_NEAR(1, k(26, T) / k(o, T), 0.04) << T;
  }
  // Falling as the liquid-like fluid warms, as the isobars next to it do.
  for (double T = 243; T < 395; T += 10) EXPECT_GT(k(26, T), k(26, T + 10)) << T;
}

}  // namespace
