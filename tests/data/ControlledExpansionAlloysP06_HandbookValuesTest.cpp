// Incoloy 909 and the Vacuumschmelze sealing alloys against
// well-established values: Incoloy 909 at 8.26 g/cm3, 14.8 W/m-K, 0.427
// J/g-K, 159 GPa, 1280 MPa and 1030 MPa at room temperature; Kovar-type
// Vacons near 8.2 g/cm3 and 5E-6 1/K below their Curie points; Co-25Fe near
// 8.6 g/cm3 and 11E-6 1/K; the Vacovits near 8.15 to 8.25 g/cm3 and 8.5 to
// 10.2E-6 1/K.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ControlledExpansionAlloysTest::J;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(6); }

// clang-format off
const Case CASES[] = {
    {722, "Incoloy 909", RHO, 0, -1, 293, 8.26, 0.01},
    {722, "Incoloy 909", K, 0, 0, 293, 0.148, 0.05},
    {722, "Incoloy 909", CP, 0, 0, 293, 0.427 * J, 0.05},
    {722, "Incoloy 909", E, 0, -1, 293, 159, 0.04},
    {722, "Incoloy 909", UTS, 0, -1, 293, 1280, 0.05},
    {722, "Incoloy 909", YS, 0, -1, 293, 1030, 0.06},
    {722, "Incoloy 909", UTS, 0, -1, 866, 1120, 0.08},
    {723, "Vacon 11", RHO, 0, -1, 293, 8.2, 0.02},
    {723, "Vacon 11", MTE, 0, -1, 573, 5.1e-6, 0.08},
    {724, "Vacon 20", MTE, 0, -1, 573, 5.3e-6, 0.1},
    {725, "Vacon 70", MTE, 0, -1, 573, 5.0e-6, 0.1},
    {726, "Vacon CF 25", RHO, 0, -1, 293, 8.6, 0.02},
    {726, "Vacon CF 25", MTE, 0, -1, 673, 11.7e-6, 0.06},
    {727, "Vacovit 485", MTE, 0, -1, 573, 9.0e-6, 0.08},
    {728, "Vacovit 500", MTE, 0, -1, 573, 10.2e-6, 0.05},
    {728, "Vacovit 500", RHO, 0, -1, 293, 8.25, 0.015},
    {729, "Vacovit 511", MTE, 0, -1, 573, 10.4e-6, 0.05},
    {728, "Vacovit 500", CP, 0, -1, 293, 0.47 * J, 0.05},
    {728, "Vacovit 500", E, 0, -1, 293, 165, 0.05},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(6, CASES);
}

// Densities and strengths fall and conductivities, specific heats and
// resistivities rise with temperature; rupture stresses fall with time.
// Left out: the mean coefficients of the Kovar-type Vacons, which dip
// before their Curie points, and the moduli, level to the Curie point.
TEST(ControlledExpansionAlloysP06_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int SR = DefinePropNames::STRESS_RUPTURE;
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, E, G, NU, B, UTS, YS, SR});
  for (int p : {RHO, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {K, CP, RES}) alloys().expectTrend(p, +1, 1e-4, 2000);
  alloys().expectTrend(SR, -1, 1e-4, 1e9);
  alloys().expectTrend(MTE, +1, 1e-4, 2000, {722, 723, 724, 725, 728});
}
