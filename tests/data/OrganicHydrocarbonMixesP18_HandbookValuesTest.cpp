// Toluene and n-hexane, 75 mol % toluene (zDefineOrganicHydrocarbonMixesP18),
// against well-established values: the pure liquids' handbook values mixed
// by the usual rules (ideal volumes for the density and expansion, ln of the
// viscosity by mole fraction) at 293 K and 353 K (n-hexane compressed above
// its boiling point); and the supplied curves of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP16_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Mixes::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::Mixes::handbook;

constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr long MIX = 17693;
constexpr const char* NAME = "75 CC(C7H8)CC - 25 CC(C6H14)CC (mol %) (toluene/n-hexane)";

const Case CASES[] = {
    // Density: toluene 0.8669 g/cm^3 at 293 K and 0.810 at 353 K, n-hexane
    // 0.6594 and 0.604; the ideal mixture 0.8066 and 0.7493.
    {MIX, NAME, RHO, 1, 0, 293, 0.8066, 0.003},
    {MIX, NAME, RHO, 1, 0, 353, 0.7493, 0.006},
    // Volume expansion about 1.17e-3/K at 293 K (toluene 1.08e-3, n-hexane
    // 1.40e-3, by volume fractions 0.71 and 0.29), a third of it linear.
    {MIX, NAME, CTE, 1, 0, 293, 1.17e-3 / 3, 0.05},
    // Viscosity: toluene 0.590 mPa-s at 293 K and 0.319 at 353 K, n-hexane
    // 0.31 and 0.19; ln-mixed 0.502 and 0.280.
    {MIX, NAME, VIS, 1, 0, 293, 0.502e-3, 0.06},
    {MIX, NAME, VIS, 1, 0, 353, 0.280e-3, 0.07},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP18_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin, expand and flow more easily as they warm;
// nothing supplied goes below zero (dL/L starts from zero at its reference
// temperature, the lower end of its range).
TEST(OrganicHydrocarbonMixesP18_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Eleven isobars of each of four, 56 of the viscosity.
  expectSuppliedIsobarsRunTheHandbookWay(MIX, 4 * 11 + 56);
}
