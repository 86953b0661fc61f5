// zDefineSemiCondOpticalMatsP04 against well-established values: CdS's
// density, expansion and index, MoS2's density, expansion and heat
// capacity, LiGaS2's and LiInS2's transparency, GaS's and GeAs0.5P0.5's heat
// of two atoms; every supplied set of sound sign and trend.
#include <gtest/gtest.h>

#include "data/SemiCondOpticalMatsHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SemiCondOpticalMatsTest::Shorthand;

const HandbookCheck::Family& sulfides() { return SemiCondOpticalMatsTest::handbookClass(4); }

const Case CASES[] = {
    // CdS: 4.82 g/cm3; 4.0e-6/K along a and 2.1e-6/K along c near room
    // temperature; n 2.33 at 1 um; the bulk's dielectric constant 9 at MHz.
    {2471, "CdS", RHO, 0, -1, 293, 4.82, 0.002},
    {2471, "CdS", MTE, 0, 1, 500, 4.4e-6, 0.1},
    {2471, "CdS", MTE, 0, 2, 500, 2.4e-6, 0.15},
    {2471, "CdS", NRI, 0, -1, 1000, 2.33, 0.01},
    {2471, "CdS", EPS, 0, 0, 2000000, 10.5, 0.2},
    // GeAs0.5P0.5 and GaS: two atoms near 3R each at room temperature.
    {2499, "CC(GeAs0.5P0.5)CC", HC, 0, -1, 300, 11.3, 0.05},
    {2497, "GaS", HC, 0, -1, 298.15, 11.1, 0.03, Q},
    // LiGaS2: 3.15 g/cm3, 0.57 J/g-K at room temperature; a 2 mm plate
    // passes some 0.77 in the visible and near infrared.
    {18570, "CC(LiGaS2)CC", RHO, 0, -1, 293, 3.15, 0.003},
    {18570, "CC(LiGaS2)CC", CP, 0, -1, 293, 0.57 / 4.184, 0.03},
    {18570, "CC(LiGaS2)CC", TR, 0, 0, 1000, 0.76, 0.05},
    {18570, "CC(LiGaS2)CC", TR, 1, 0, 5000, 0.77, 0.05},
    {18571, "CC(LiInS2)CC", NRI, 0, 0, 1000, 2.14, 0.02},
    // MoS2: 5.06 g/cm3, 63.6 J/mol-K at 298 K and 80 J/mol-K at 1000 K.
    {2525, "CC(MoS2)CC", RHO, 0, -1, 293, 5.06, 0.002},
    {2525, "CC(MoS2)CC", HC, 0, -1, 298.15, 63.6 / 4.184, 0.03},
    {2525, "CC(MoS2)CC", HC, 0, -1, 1000, 80.5 / 4.184, 0.04},
    {2525, "CC(MoS2)CC", MTE, 0, 2, 900, 8.0e-6, 0.1},
};

}  // namespace

TEST(SemiCondOpticalMatsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, sulfides().expectAgreeing(CASES));
}

// The heat capacities rise, the densities fall with temperature, the
// indices fall with wavelength, the pellet's dielectric constant and
// dissipation fall with frequency, the metal's resistivity rises; the
// transmission rises through the band edges and falls through LiGaS2's
// lattice absorption; nothing supplied goes below zero.
TEST(SemiCondOpticalMatsP04_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  sulfides().expectNonNegative({HC, CP, RHO, K, DIF, MTE, NRI, TR, EPS, TAN, RES});
  for (int p : {HC, CP}) sulfides().expectTrend(p, +1, 1e-3, 1e4);
  sulfides().expectTrend(RHO, -1, 1e-4, 1e4);
  for (int p : {NRI, EPS, TAN}) sulfides().expectTrend(p, -1, 1e-3, 1e8);
  sulfides().expectTrend(RES, +1, 1e-3, 1e4);
  sulfides().expectTrend(TR, +1, 2e-3, 1000);
  // LiGaS2's infrared range falls through its lattice absorption edge.
  const HandbookCheck::Case opaque = {18570, "CC(LiGaS2)CC", TR, 1, 0, 12385, 0.01, 0.5};
  EXPECT_TRUE(sulfides().expectAgrees(opaque));
}
