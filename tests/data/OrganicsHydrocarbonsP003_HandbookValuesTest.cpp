// Cyclopropane and cyclobutane (zDefineOrganicsHydrocarbonsP003) against
// well-established values: one atmosphere at the normal boiling points, the
// liquid cyclopropane's density there, the ideal gases' heat capacity at
// 298.15 K and cyclopropane's at 1000 K, its gas viscosity at 300 K.
#include <gtest/gtest.h>

#include "data/OrganicsHydrocarbonsP002_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace OrganicsHydrocarbonsTest::Shorthand;
using OrganicsHydrocarbonsTest::P002::handbook;

constexpr const char* C3H6 = "CC(C3H6)CC (cyclopropane)";
constexpr const char* C4H8 = "CC(C4H8)CC (cyclobutane)";

const Case CASES[] = {
    // 760 mm Hg at the normal boiling points, 240.3 K and 285.6 K.
    {2106, C3H6, VP, 2, -1, 240.3, 760, 0.01, Q},
    {17975, C4H8, VP, 1, -1, 285.6, 760, 0.01, Q},
    // The liquid cyclopropane: 0.677 g/cm^3 at its boiling point.
    {2106, C3H6, RHO, 1, -1, 239, 0.677, 0.01, Q},
    // The ideal gas: cyclopropane 55.6 J/(mol K) at 298.15 K and 147 at
    // 1000 K, cyclobutane 70.3 at 298.15 K.
    {2106, C3H6, HC, 2, -1, 298.15, 55.6 / 4.184, 0.01, Q},
    {2106, C3H6, HC, 2, -1, 1000, 147.0 / 4.184, 0.02, Q},
    {17975, C4H8, HC, 2, -1, 298.15, 70.3 / 4.184, 0.01, Q},
    // The gas viscosity of cyclopropane at 300 K, 8.6 uPa-s.
    {2106, C3H6, VIS, 2, -1, 300, 8.6e-6, 0.03, Q},
};

}  // namespace

TEST(OrganicsHydrocarbonsP003_HandbookValues, BoilingPointAndRoomTemperatureValuesAgree) {
  EXPECT_EQ(7, handbook().expectAgreeing(CASES));
}
