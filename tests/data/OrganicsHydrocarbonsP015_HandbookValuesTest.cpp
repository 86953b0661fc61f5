// Iso-octane (zDefineOrganicsHydrocarbonsP015) against well-established
// values: the liquid's density and expansion at 293 K and 333 K, the
// compressed liquid at 298 K up to 400 MPa, viscosity at one atmosphere and
// under pressure, conductivity, specific heat, vapour pressure and
// refractive index; the source's own deviations (the one-atmosphere
// conductivity and the diffusivity made from it, about twice the handbook
// values); and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP020_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Alkanes::handbook;

constexpr long ISO_OCTANE = 17116;
constexpr const char* C8H18 = "CC(C8H18)CC (iso-octane)";

const Case CASES[] = {
    // The liquid at one atmosphere: 0.6919 g/cm^3 at 293 K, 0.6878 at
    // 298 K, 0.659 at 333 K; volume expansion 1.20e-3/K at 293 K, 1.25e-3/K
    // on average from 293 K to 333 K.
    {ISO_OCTANE, C8H18, RHO, 1, 0, 293.15, 0.6919, 0.002},
    {ISO_OCTANE, C8H18, RHO, 1, 0, 333, 0.659, 0.005},
    {ISO_OCTANE, C8H18, CTE, 1, 0, 293, 1.20e-3 / 3, 0.04},
    {ISO_OCTANE, C8H18, MTE, 1, 0, 333, 1.25e-3 / 3, 0.03},
    // Compressed at 298 K: 0.727 g/cm^3 at 50 MPa, 0.753 at 100 MPa, 0.790
    // at 200 MPa, 0.838 at 400 MPa; 0.730 at 100 MPa and 333 K.
    {ISO_OCTANE, C8H18, RHO, 1, 2, 298.15, 0.727, 0.01},
    {ISO_OCTANE, C8H18, RHO, 1, 4, 298.15, 0.753, 0.01},
    {ISO_OCTANE, C8H18, RHO, 1, 7, 298.15, 0.790, 0.015},
    {ISO_OCTANE, C8H18, RHO, 1, 11, 298.15, 0.838, 0.02},
    {ISO_OCTANE, C8H18, RHO, 1, 4, 333, 0.730, 0.015},
    // Viscosity 0.50 mPa-s at 293 K, 0.47 at 298 K, 0.33 at 333 K; 1.2 at
    // 100 MPa and 298 K.
    {ISO_OCTANE, C8H18, VIS, 1, 0, 293.15, 0.50e-3, 0.03},
    {ISO_OCTANE, C8H18, VIS, 1, 0, 298.15, 0.47e-3, 0.04},
    {ISO_OCTANE, C8H18, VIS, 1, 0, 333, 0.33e-3, 0.06},
    {ISO_OCTANE, C8H18, VIS, 1, 17, 298.15, 1.2e-3, 0.15},
    // Conductivity 0.099 W/(m-K) at 320 K and 25 MPa (0.090 at one
    // atmosphere, 10 % more under 25 MPa).
    {ISO_OCTANE, C8H18, K, 1, 1, 320, 0.99e-3, 0.1},
    // Specific heat 2.07 J/(g-K) of the liquid at 293 K, 2.09 at 298 K.
    {ISO_OCTANE, C8H18, CP, 1, -1, 293.15, 2.07 / 4.184, 0.02},
    {ISO_OCTANE, C8H18, HC, 1, -1, 298.15, 239.1 / 4.184, 0.02},
    // Vapour pressure 6.58 kPa at 298 K and one atmosphere at the boiling
    // point; refractive index 1.3915 at 293 K.
    {ISO_OCTANE, C8H18, VP, 2, -1, 298.15, 49.35, 0.02},
    {ISO_OCTANE, C8H18, VP, 2, -1, 372.39, 760, 0.01},
    {ISO_OCTANE, C8H18, DefinePropNames::REFRACTIVE_INDEX_VS_T, 0, 0, 293.15, 1.3915, 0.001},
    // The source's own: the one-atmosphere conductivity, quoted, lies about
    // twice above the handbook's 0.0945 W/(m-K) at 300 K and 0.105 at
    // 248 K, and the diffusivity calculated with it twice above k / (rho cp)
    // = 6.7e-4 cm^2/s at 293 K.
    {ISO_OCTANE, C8H18, K, 1, 0, 300, 0.945e-3, 0.1, Q},
    {ISO_OCTANE, C8H18, K, 1, 0, 248, 1.05e-3, 0.1, Q},
    {ISO_OCTANE, C8H18, DIF, 1, -1, 293.15, 6.7e-4, 0.1, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP015_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, handbook().expectAgreeingUnsourced(CASES));
}

TEST(OrganicsHydrocarbonsP015_HandbookValues, TheSourcesOwnDeviations) { handbook().expectSourcesOwnOf(CASES); }

// The supplied isobars thin, expand and flow more easily as they warm, the
// liquid conducts less; nothing supplied goes below zero (dL/L does, below
// its reference temperature of 293 K, as it must).
TEST(OrganicsHydrocarbonsP015_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  handbook().expectNonNegative({RHO, CTE, MTE, VIS, K});
  for (int p : {RHO, VIS, K}) handbook().expectTrend(p, -1, 0, 1e4, {}, {ISO_OCTANE});
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, {ISO_OCTANE});
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, K},
                                  [&](const Material& m, int, int, int, const BlockOfData&) {
                                    if (m.getUniqueID() == ISO_OCTANE) ++supplied;
                                  });
  // Eleven isobars of each of five, 52 of the viscosity.
  EXPECT_EQ(5 * 11 + 52, supplied);
}
