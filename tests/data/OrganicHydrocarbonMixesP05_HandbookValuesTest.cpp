// The equimolar n-octane/n-dodecane mixture (zDefineOrganicHydrocarbonMixesP05)
// against well-established values: the density, expansion and viscosity of
// the liquid at one atmosphere at 293 K to 298 K and at 348 K (the pure
// liquids' handbook values mixed by volume and by ln(viscosity)), the
// compressed liquid at 30 MPa and 70 MPa, and the supplied isobars of sound
// sign and trend over their whole ranges.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP05_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::IsobarSeries::expectSuppliedIsobarsRunTheHandbookWay;
using OrganicHydrocarbonMixesTest::IsobarSeries::handbook;

constexpr int PART = 5;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr const char* MIX = "50 CC(C8H18)CC - 50 CC(C12H26)CC (mol %) (n-octane/n-dodecane)";

const Case CASES[] = {
    // One atmosphere: n-octane 0.7025 and n-dodecane 0.7487 g/cm^3 at
    // 293 K give 0.7294 by volume, 0.6563 and 0.7102 at 348 K give 0.6875;
    // the volume expansion 1.05e-3/K at 293 K, a third of it linear.
    {17679, MIX, RHO, 1, 0, 293, 0.7294, 0.005, Q},
    {17679, MIX, RHO, 1, 0, 348, 0.6875, 0.01, Q},
    {17679, MIX, CTE, 1, 0, 293, 1.05e-3 / 3, 0.05, Q},
    // 30 MPa: 0.7228 and 0.7672 at 293 K give 0.749; 0.690 and 0.732 at
    // 348 K give 0.7146.
    {17679, MIX, RHO, 1, 1, 293, 0.749, 0.01},
    {17679, MIX, RHO, 1, 1, 348, 0.7146, 0.01},
    // Viscosity 0.508 and 1.383 mPa-s at 298 K give 0.84, 0.335 and 0.70
    // at 348 K give 0.48 (the mixture lies a little above that mean); at
    // 70 MPa and 298 K about 1.7 times one atmosphere's.
    {17679, MIX, VIS, 1, 0, 298.15, 0.84e-3, 0.06, Q},
    {17679, MIX, VIS, 1, 0, 348.15, 0.48e-3, 0.06, Q},
    {17679, MIX, VIS, 1, 14, 298.15, 1.45e-3, 0.08},
};

TEST(OrganicHydrocarbonMixesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, handbook(PART).expectAgreeing(CASES));
}

// The supplied isobars stay positive, grow lighter and thinner and expand
// more as they warm; 96 of the record's sets are supplied.
TEST(OrganicHydrocarbonMixesP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  expectSuppliedIsobarsRunTheHandbookWay(PART, 103 - 7);
}

}  // namespace
