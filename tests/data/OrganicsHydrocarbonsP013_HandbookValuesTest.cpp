// The C7 hydrocarbons (zDefineOrganicsHydrocarbonsP013) against
// well-established values: cycloheptane's density, conductivity, ideal-gas
// heat capacity and vapour pressure.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::Branched::handbook;

constexpr const char* C7H14 = "CC(C7H14)CC (cycloheptane)";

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
};

}  // namespace

TEST(OrganicsHydrocarbonsP013_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(6, handbook().expectAgreeing(CASES));
}
