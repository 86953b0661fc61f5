// Cyclohexane/n-dodecane with 40 and 60 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP07) against well-established values: the
// liquid's density and viscosity at one atmosphere at 293 K to 298 K and
// at 348 K (the pure liquids' handbook values mixed by volume and by
// ln(viscosity)), the compressed liquid at 10 MPa, and the supplied
// isobars of sound sign and trend over their whole ranges.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::IsobarSeries::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::IsobarSeries::handbook;

constexpr int PART = 7;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr const char* MIX40 = "40 CC(C6H12)CC - 60 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)";
constexpr const char* MIX60 = "60 CC(C6H12)CC - 40 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)";

const Case CASES[] = {
    // One atmosphere, cyclohexane 0.7785 and n-dodecane 0.7487 g/cm^3 at
    // 293 K by volume: 0.7559 and 0.7611; 0.7255 and 0.7102 at 348 K:
    // 0.7139 and 0.7166.
    {17150, MIX40, RHO, 1, 0, 293, 0.7559, 0.005, Q},
    {17151, MIX60, RHO, 1, 0, 293, 0.7611, 0.005, Q},
    {17150, MIX40, RHO, 1, 0, 348, 0.7139, 0.01, Q},
    {17151, MIX60, RHO, 1, 0, 348, 0.7166, 0.01, Q},
    // 10 MPa at 293 K: compressibilities near 1.0e-3 and 1.05e-3 per MPa (60
    // mol % with its one-atmosphere line 0.4 % below the mean, 1 %).
    {17150, MIX40, RHO, 1, 1, 293, 0.7635, 0.005},
    {17151, MIX60, RHO, 1, 1, 293, 0.7691, 0.01},
    // Viscosity 0.894 and 1.383 mPa-s at 298 K give 1.16 and 1.06 by
    // ln(viscosity) (the mixtures a little above), 0.47 and 0.70 at 348 K
    // give 0.60 and 0.56.
    {17150, MIX40, VIS, 1, 0, 298.15, 1.16e-3, 0.05, Q},
    {17151, MIX60, VIS, 1, 0, 298.15, 1.06e-3, 0.05, Q},
    {17150, MIX40, VIS, 1, 0, 348.15, 0.60e-3, 0.06, Q},
    {17151, MIX60, VIS, 1, 0, 348.15, 0.56e-3, 0.06, Q},
};

TEST(OrganicHydrocarbonMixesP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook(PART).expectAgreeing(CASES));
}

// The supplied isobars stay positive, grow lighter and thinner and expand
// more as they warm; 66 and 65 of the records' sets are supplied.
TEST(OrganicHydrocarbonMixesP07_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  expectSuppliedIsobarsRunTheHandbookWay(PART, 66 + 65);
}

}  // namespace
