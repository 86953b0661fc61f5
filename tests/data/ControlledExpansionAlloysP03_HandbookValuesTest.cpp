// Inconel 783 against well-established values of the hardened alloy: 7.78
// g/cm3, about 10 W/m-K and 0.455 J/g-K at room temperature, 102 uohm-cm,
// E = 176 GPa, a tensile strength near 1190 MPa and a yield strength near
// 770 MPa.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(3); }

// clang-format off
const Case CASES[] = {
    {718, "Inconel 783", RHO, 0, -1, 293, 7.78, 0.01},
    {718, "Inconel 783", MTE, 0, -1, 373, 10.1e-6, 0.1},
    {718, "Inconel 783", K, 0, 0, 293, 0.103, 0.05},
    {718, "Inconel 783", K, 0, 0, 900, 0.19, 0.1},
    {718, "Inconel 783", E, 0, -1, 293, 176, 0.04},
    {718, "Inconel 783", G, 0, -1, 293, 67, 0.04},
    {718, "Inconel 783", UTS, 0, -1, 293, 1190, 0.05},
    {718, "Inconel 783", UTS, 0, -1, 922, 1000, 0.08},
    {718, "Inconel 783", YS, 0, -1, 293, 770, 0.08},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(3, CASES);
}

// Density, moduli and strengths fall, conductivity and expansion
// coefficients rise with temperature; rupture and fatigue stresses fall
// with time and cycles.
TEST(ControlledExpansionAlloysP03_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int SR = DefinePropNames::STRESS_RUPTURE;
  constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
  alloys().expectNonNegative({RHO, MTE, CTE, K, E, G, NU, B, UTS, YS, SR, SN});
  for (int p : {RHO, E, G, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {K, MTE, CTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
  for (int p : {SR, SN}) alloys().expectTrend(p, -1, 1e-4, 1e9);
}
