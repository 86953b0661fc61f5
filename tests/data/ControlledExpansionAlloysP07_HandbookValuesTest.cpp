// The last sealing alloys against well-established values: Fe-52Ni and
// Fe-54Ni near 8.25 to 8.3 g/cm3 and 10.3 to 11E-6 1/K, the high-expansion
// Fe-20Ni-6Mn near 21E-6 1/K, Ni-20Cr near 8.4 g/cm3 and 13.5E-6 1/K,
// Ceramvar near 8.25 g/cm3 and 17 W/m-K, Fe-33Ni-14.5Co near 8.2 g/cm3 and
// 6.5E-6 1/K.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ControlledExpansionAlloysTest::J;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(7); }

// clang-format off
const Case CASES[] = {
    {730, "Vacovit 520", MTE, 0, -1, 573, 10.3e-6, 0.05},
    {731, "Vacovit 540", RHO, 0, -1, 293, 8.3, 0.015},
    {731, "Vacovit 540", MTE, 0, -1, 573, 11.1e-6, 0.05},
    {731, "Vacovit 540", CP, 0, -1, 293, 0.46 * J, 0.05},
    {731, "Vacovit 540", E, 0, -1, 293, 170, 0.05},
    {732, "Vacodil 20", MTE, 0, -1, 573, 21e-6, 0.05},
    {732, "Vacodil 20", RHO, 0, -1, 293, 7.95, 0.02},
    {733, "Vacodil 80", RHO, 0, -1, 293, 8.4, 0.01},
    {733, "Vacodil 80", MTE, 0, -1, 373, 13.5e-6, 0.05},
    {733, "Vacodil 80", CP, 0, -1, 293, 0.44 * J, 0.05},
    {733, "Vacodil 80", RHO, 1, -1, 1703, 7.4, 0.03},
    {14957, "Ceramvar", RHO, 0, -1, 293, 8.25, 0.015},
    {14957, "Ceramvar", K, 0, -1, 293, 0.166, 0.06},
    {9264, "Ohmalloy 4J33", RHO, 0, -1, 293, 8.2, 0.015},
    {9264, "Ohmalloy 4J33", MTE, 0, -1, 673, 6.4e-6, 0.08},
    {9264, "Ohmalloy 4J33", K, 0, -1, 293, 0.17, 0.1},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(7, CASES);
}

// Densities fall and conductivities rise with temperature; nothing
// supplied goes below zero.  Left out: the mean coefficients of the
// Fe-Ni-Co alloys, which dip before their Curie points, Vacovit 520's,
// which follows its quoted expansion (a constant slope to 673 K, where the
// fit ripples by 0.01 %), the moduli, level to the Curie point, and
// Ni-20Cr's specific heat, which peaks at its ordering near 790 K.
TEST(ControlledExpansionAlloysP07_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, E, G, NU, B});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  alloys().expectTrend(K, +1, 1e-4, 2000);
  alloys().expectTrend(MTE, +1, 1e-4, 2000, {730, 14957, 9264});
}
