// Iso-octane and n-octane, 50 mol % of each (zDefineOrganicHydrocarbonMixesP16),
// against well-established values: the pure liquids' handbook values mixed
// by the usual rules (ideal volumes for the density and expansion, ln of the
// viscosity by mole fraction) at 293 K and 353 K, and the compressed liquid
// at 298 K; and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP16_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Mixes::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::Mixes::handbook;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr long MIX = 17691;
constexpr const char* NAME = "50 CC(C8H18)CC - 50 CC(C8H18)CC (mol %) (iso-octane/n-octane)";

const Case CASES[] = {
    // Density: iso-octane 0.6919 g/cm^3 at 293 K and 0.642 at 353 K,
    // n-octane 0.7025 and 0.653; the ideal mixture 0.6972 and 0.6478.
    {MIX, NAME, RHO, 1, 0, 293, 0.6972, 0.003},
    {MIX, NAME, RHO, 1, 0, 353, 0.6478, 0.006},
    // Volume expansion about 1.21e-3/K at 293 K (iso-octane 1.24e-3,
    // n-octane 1.16e-3), a third of it linear.
    {MIX, NAME, CTE, 1, 0, 293, 1.21e-3 / 3, 0.06},
    // Compressed at 298 K: iso-octane 0.743 g/cm^3 at 80 MPa and 0.790 at
    // 200 MPa, n-octane 0.755 and 0.800; the mixture 0.749 and 0.795.
    {MIX, NAME, RHO, 1, 4, 298, 0.749, 0.012},
    {MIX, NAME, RHO, 1, 7, 298, 0.795, 0.015},
    // Viscosity: iso-octane 0.50 mPa-s at 293 K and 0.28 at 353 K, n-octane
    // 0.542 and 0.298; ln-mixed 0.521 and 0.289.
    {MIX, NAME, VIS, 1, 0, 293, 0.521e-3, 0.04},
    {MIX, NAME, VIS, 1, 0, 353, 0.289e-3, 0.06},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin, expand and flow more easily as they warm;
// nothing supplied goes below zero (dL/L starts from zero at its
// reference temperature, the lower end of its range).
TEST(OrganicHydrocarbonMixesP16_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Twelve isobars of each of four, 51 of the viscosity.
  expectSuppliedIsobarsRunTheHandbookWay(MIX, 4 * 12 + 51);
}
