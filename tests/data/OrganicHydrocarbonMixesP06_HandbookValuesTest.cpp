// Cyclohexane/n-dodecane with 20 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP06) against well-established values: the
// liquid's density, expansion and viscosity at one atmosphere at 293 K to
// 298 K and at 348 K (the pure liquids' handbook values mixed by volume
// and by ln(viscosity)), the compressed liquid at 10 MPa, and the supplied
// isobars of sound sign and trend over their whole ranges.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::IsobarSeries::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::IsobarSeries::handbook;

constexpr int PART = 6;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr const char* MIX = "20 CC(C6H12)CC - 80 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)";

const Case CASES[] = {
    // One atmosphere: cyclohexane 0.7785 and n-dodecane 0.7487 g/cm^3 at
    // 293 K give 0.7519 by volume, 0.7255 and 0.7102 at 348 K give 0.7120;
    // the volume expansion 0.99e-3/K at 293 K, a third of it linear.
    {17149, MIX, RHO, 1, 0, 293, 0.7519, 0.005, Q},
    {17149, MIX, RHO, 1, 0, 348, 0.7120, 0.01, Q},
    {17149, MIX, CTE, 1, 0, 293, 0.99e-3 / 3, 0.05, Q},
    // 10 MPa at 293 K: a compressibility near 9.5e-4 per MPa.
    {17149, MIX, RHO, 1, 1, 293, 0.7583, 0.005},
    // Viscosity 0.894 and 1.383 mPa-s at 298 K give 1.27, 0.47 and 0.70 at
    // 348 K give 0.65.
    {17149, MIX, VIS, 1, 0, 298.15, 1.27e-3, 0.05, Q},
    {17149, MIX, VIS, 1, 0, 348.15, 0.65e-3, 0.06, Q},
};

TEST(OrganicHydrocarbonMixesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook(PART).expectAgreeing(CASES));
}

// The supplied isobars stay positive, grow lighter and thinner and expand
// more as they warm; 66 of the record's sets are supplied.
TEST(OrganicHydrocarbonMixesP06_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  expectSuppliedIsobarsRunTheHandbookWay(PART, 73 - 7);
}

}  // namespace
