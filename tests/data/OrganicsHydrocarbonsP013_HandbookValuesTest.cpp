// The C7 hydrocarbons (zDefineOrganicsHydrocarbonsP013) against
// well-established values: cycloheptane's density, conductivity, ideal-gas
// heat capacity and vapour pressure; n-heptane's liquid density and
// expansion at one atmosphere, its liquid and vapour conductivity, and its
// supplied conductivity of sound sign.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Branched::handbook;

constexpr const char* C7H14 = "CC(C7H14)CC (cycloheptane)";
constexpr const char* C7H16 = "CC(C7H16)CC (n-heptane)";

const Case CASES[] = {
    // Cycloheptane: 0.811 g/cm^3 at 293 K; conductivity near 0.12 W/(m-K)
    // at 298 K; the ideal gas 132.2 J/(mol-K) at 298.15 K and near 317
    // J/(mol-K) at 800 K (cyclohexane's 272 per carbon); vapour pressure
    // 21.5 mm Hg at 298.15 K and one atmosphere at the boiling point,
    // 391.6 K.
    {17583, C7H14, RHO, 1, -1, 293.15, 0.811, 0.003, S},
    {17583, C7H14, K, 1, -1, 298, 1.2e-3, 0.05, Q},
    {17583, C7H14, HC, 2, -1, 298.15, 132.2 / 4.184, 0.01, Q},
    {17583, C7H14, HC, 2, -1, 800, 317.0 / 4.184, 0.03, Q},
    {17583, C7H14, VP, 1, -1, 298.15, 21.5, 0.05, Q},
    {17583, C7H14, VP, 1, -1, 391.6, 760, 0.01, Q},
    // n-Heptane: 0.684 g/cm^3 at 293 K, 0.665 at 315 K (volume expansion
    // 1.24e-3/K at 293 K); conductivity 0.124 W/(m-K) of the liquid at 293 K
    // and 0.096 at 373 K, 20.5 mW/(m-K) of the dilute vapour at 400 K.
    {2112, C7H16, RHO, 1, 0, 293, 0.684, 0.003, Q},
    {2112, C7H16, RHO, 1, 0, 315, 0.665, 0.005, Q},
    {2112, C7H16, CTE, 1, 0, 293, 1.24e-3 / 3, 0.05, Q},
    {2112, C7H16, K, 1, 0, 293, 1.24e-3, 0.03, Q},
    {2112, C7H16, K, 1, 0, 373, 0.96e-3, 0.05, Q},
    {2112, C7H16, K, 3, -1, 400, 2.05e-4, 0.05},
};

}  // namespace

TEST(OrganicsHydrocarbonsP013_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeing(CASES));
}

// Nothing supplied of the conductivity or the expansion coefficients goes
// below zero.
TEST(OrganicsHydrocarbonsP013_HandbookValues, SuppliedCurvesStayPositive) {
  handbook().expectNonNegative({K, CTE, MTE});
}
