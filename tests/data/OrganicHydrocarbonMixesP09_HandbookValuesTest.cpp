// Cyclohexane/n-hexadecane with 40 and 60 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP09) against well-established values: the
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

constexpr int PART = 9;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr const char* MIX40 = "40 CC(C6H12)CC - 60 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)";
constexpr const char* MIX60 = "60 CC(C6H12)CC - 40 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)";

const Case CASES[] = {
    // One atmosphere by volume: cyclohexane 0.7785 and n-hexadecane
    // 0.7733 g/cm^3 at 293 K give 0.7743 and 0.7752; 0.7255 and 0.7375 at
    // 348 K give 0.7351 and 0.7332.
    {17154, MIX40, RHO, 1, 0, 293, 0.7743, 0.005, Q},
    {17155, MIX60, RHO, 1, 0, 293, 0.7752, 0.005, Q},
    {17154, MIX40, RHO, 1, 0, 348, 0.7351, 0.01, Q},
    {17155, MIX60, RHO, 1, 0, 348, 0.7332, 0.01, Q},
    // 10 MPa at 293 K: compressibilities near 9e-4 and 1.0e-3 per MPa (60
    // mol % with its one-atmosphere line 0.4 % below the mean, 1 %).
    {17154, MIX40, RHO, 1, 1, 293, 0.7813, 0.005},
    {17155, MIX60, RHO, 1, 1, 293, 0.7830, 0.01},
    // Viscosity by ln(viscosity): cyclohexane 0.894 and n-hexadecane
    // 3.03 mPa-s at 298 K give 1.86 and 1.46, 0.47 and 1.25 at 348 K give
    // 0.85 and 0.70: the source's mixtures lie 18 % to 23 % above that
    // mean, their own.
    {17154, MIX40, VIS, 1, 0, 298.15, 1.86e-3, 0.25, Q},
    {17155, MIX60, VIS, 1, 0, 298.15, 1.46e-3, 0.25, Q},
    {17154, MIX40, VIS, 1, 0, 348.15, 0.85e-3, 0.25, Q},
    {17155, MIX60, VIS, 1, 0, 348.15, 0.70e-3, 0.25, Q},
};

TEST(OrganicHydrocarbonMixesP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook(PART).expectAgreeing(CASES));
}

// The supplied isobars stay positive, grow lighter and thinner and expand
// more as they warm; 70 and 66 of the records' sets are supplied.
TEST(OrganicHydrocarbonMixesP09_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  expectSuppliedIsobarsRunTheHandbookWay(PART, 70 + 66);
}

}  // namespace
