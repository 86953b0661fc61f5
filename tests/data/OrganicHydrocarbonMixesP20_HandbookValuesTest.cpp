// Toluene and n-hexane, 25 mol % toluene (zDefineOrganicHydrocarbonMixesP20),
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
constexpr long MIX = 17695;
constexpr const char* NAME = "25 CC(C7H8)CC - 75 CC(C6H14)CC (mol %) (toluene/n-hexane)";

const Case CASES[] = {
    // Density: toluene 0.8669 g/cm^3 at 293 K and 0.810 at 353 K, n-hexane
    // 0.6594 and 0.604; the ideal mixture 0.7037 and 0.6473.
    {MIX, NAME, RHO, 1, 0, 293, 0.7037, 0.004},
    {MIX, NAME, RHO, 1, 0, 353, 0.6473, 0.006},
    // Volume expansion about 1.33e-3/K at 293 K (toluene 1.08e-3, n-hexane
    // 1.40e-3, by volume fractions 0.21 and 0.79), a third of it linear
    // (the measured mixture some 6 % above).
    {MIX, NAME, CTE, 1, 0, 293, 1.33e-3 / 3, 0.08},
    // Viscosity: toluene 0.590 mPa-s at 293 K and 0.319 at 353 K, n-hexane
    // 0.31 and 0.19; ln-mixed 0.364 and 0.216 (the measured mixture some
    // 7 % below, as aromatic and alkane mixtures lie).
    {MIX, NAME, VIS, 1, 0, 293, 0.364e-3, 0.08},
    {MIX, NAME, VIS, 1, 0, 353, 0.216e-3, 0.08},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP20_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin, expand and flow more easily as they warm;
// nothing supplied goes below zero (dL/L starts from zero at its reference
// temperature, the lower end of its range).
TEST(OrganicHydrocarbonMixesP20_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  // Eleven isobars of each of four, 56 of the viscosity.
  expectSuppliedIsobarsRunTheHandbookWay(MIX, 4 * 11 + 56);
}
