// Propane (zDefineOrganicsHydrocarbonsP002): the 3.5 MPa isobar next to the
// critical point, where the source gives one segment of the vapour's
// conductivity inside a supplied set: that segment on its breakpoints, the
// supplied vapour meeting it and carrying the same near-critical rise, and
// the diffusivity calculated from it.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP002_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using P002::PROPANE;

const Fluids& run() { return classRun(2, 40, 1); }
const int TC = P::THERMAL_CONDUCTIVITY;
const int TD = P::THERMAL_DIFFUSIVITY;
const BlockOfData& isobar(int property, int o) { return run().at(PROPANE, property, FLUID, o); }
double k(int o, double T) { return valueAt(isobar(TC, o), TC, T); }

// The source's vapour segment from 372 K to 380 K (degree 5) is segment 4,
// between the liquid's two, the vapour's first two and its last four; the
// supplied segments meet it within 0.04 %.
TEST(OrganicsHydrocarbonsP002_NearCritical, SourceSegmentAt35MPaOnItsBreakpoints) {
  const BlockOfData& d = isobar(TC, 18);
  expectBreakpoints(d, {85.79, 280.56, 359.02, 370, 372, 380, 392, 420, 480, 600});
  P002::expectInnerSegment(d, TC, 4, 372, 380, 5, 4e-4);
  EXPECT_NEAR(5.249e-4, k(18, 372), 0.001e-4);
  EXPECT_NEAR(3.969e-4, k(18, 380), 0.001e-4);
}

// The vapour at 3.5 MPa rises from its boiling temperature to a peak at
// 370 K and falls into the source's segment, standing well above the
// 3 MPa isobar there (and above the supplied 4 MPa vapour, which has no such
// rise) and back within 3 % of the 3 MPa isobar from 480 K on.
TEST(OrganicsHydrocarbonsP002_NearCritical, SuppliedVapourCarriesTheRise) {
  const double boiling = 359.02 + 1e-6;
  EXPECT_LT(k(18, boiling), k(18, 366));
  EXPECT_LT(k(18, 366), k(18, 370));
  EXPECT_GT(k(18, 370), k(18, 371));
  EXPECT_GT(k(18, 371), k(18, 372));
  EXPECT_GT(k(18, 370), 1.8 * k(17, 370));
  EXPECT_GT(k(18, 372), 1.5 * k(17, 372));
  EXPECT_GT(k(18, 372), 1.4 * k(19, 372));
  for (double T = 380; T <= 600; T += 10) EXPECT_GT(k(18, T), k(17, T)) << T;
  for (double T = 480; T <= 600; T += 20) EXPECT_NEAR(1, k(18, T) / k(17, T), 0.03) << T;
  // Still below the liquid at the boiling temperature.
  EXPECT_GT(k(18, 359.02), 1.2 * k(18, boiling));
}

// The diffusivity at 3.5 MPa, calculated from that conductivity, has its
// one fifth-degree segment from 372 K to 382 K and the same peak at 370 K.
TEST(OrganicsHydrocarbonsP002_NearCritical, DiffusivityAt35MPaFollowsTheRise) {
  const BlockOfData& d = isobar(TD, 18);
  expectBreakpoints(d, {85.79, 299.55, 320, 340, 359.02, 366, 370, 372, 382, 440, 600});
  P002::expectInnerSegment(d, TD, 7, 372, 382, 5, 5e-4);
  EXPECT_GT(valueAt(d, TD, 370), valueAt(d, TD, 366));
  EXPECT_GT(valueAt(d, TD, 370), valueAt(d, TD, 376));
}

}  // namespace
