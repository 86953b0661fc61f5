// Cyclohexane/n-dodecane with 80 mol % and cyclohexane/n-hexadecane with
// 20 mol % cyclohexane (zDefineOrganicHydrocarbonMixesP08) against
// well-established values: the liquid's density and viscosity at one
// atmosphere at 293 K to 298 K and at 348 K (the pure liquids' handbook
// values mixed by volume and by ln(viscosity)), the compressed liquid at
// 10 MPa, and the supplied isobars of sound sign and trend over their whole
// ranges.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::IsobarSeries::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::IsobarSeries::handbook;

constexpr int PART = 8;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr const char* C12 = "80 CC(C6H12)CC - 20 CC(C12H26)CC (mol %) (cyclohexane/n-dodecane)";
constexpr const char* C16 = "20 CC(C6H12)CC - 80 CC(C16H34)CC (mol %) (cyclohexane/n-hexadecane)";

const Case CASES[] = {
    // One atmosphere by volume: cyclohexane 0.7785, n-dodecane 0.7487 and
    // n-hexadecane 0.7733 g/cm^3 at 293 K give 0.7682 and 0.7737; 0.7255,
    // 0.7102 and 0.7375 at 348 K give 0.7203 and 0.7365.
    {17152, C12, RHO, 1, 0, 293, 0.7682, 0.005, Q},
    {17153, C16, RHO, 1, 0, 293, 0.7737, 0.005, Q},
    {17152, C12, RHO, 1, 0, 348, 0.7203, 0.01, Q},
    {17153, C16, RHO, 1, 0, 348, 0.7365, 0.01, Q},
    // 10 MPa at 293 K: compressibilities near 1.1e-3 and 8.5e-4 per MPa (with
    // the one-atmosphere line 0.4 % below the mean, 1 %).
    {17152, C12, RHO, 1, 1, 293, 0.7766, 0.01},
    {17153, C16, RHO, 1, 1, 293, 0.7803, 0.005},
    // Viscosity by ln(viscosity): cyclohexane 0.894 and n-dodecane
    // 1.383 mPa-s at 298 K give 0.976, 0.47 and 0.70 at 348 K give 0.509.
    // With n-hexadecane (3.03 and 1.25 mPa-s) 2.37 and 1.03: the source's
    // mixture lies 12 % and 10 % above that mean, its own.
    {17152, C12, VIS, 1, 0, 298.15, 0.976e-3, 0.05, Q},
    {17152, C12, VIS, 1, 0, 348.15, 0.509e-3, 0.05, Q},
    {17153, C16, VIS, 1, 0, 298.15, 2.37e-3, 0.15, Q},
    {17153, C16, VIS, 1, 0, 348.15, 1.03e-3, 0.15, Q},
};

TEST(OrganicHydrocarbonMixesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook(PART).expectAgreeing(CASES));
}

// The supplied isobars stay positive, grow lighter and thinner and expand
// more as they warm; 64 and 72 of the records' sets are supplied.
TEST(OrganicHydrocarbonMixesP08_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  expectSuppliedIsobarsRunTheHandbookWay(PART, 64 + 72);
}

}  // namespace
