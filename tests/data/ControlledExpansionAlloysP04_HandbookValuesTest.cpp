// Thermo-Span alloy against well-established values of the aged alloy:
// 8.25 g/cm3, a mean expansion near 7.7E-6 1/K to 100 C, 11 W/m-K at room
// temperature, E = 165 GPa, a tensile strength near 1240 MPa and a yield
// strength near 1000 MPa.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(4); }

// clang-format off
const Case CASES[] = {
    {719, "Thermo-Span alloy", RHO, 0, -1, 293, 8.25, 0.01},
    {719, "Thermo-Span alloy", MTE, 0, -1, 373, 7.7e-6, 0.08},
    {719, "Thermo-Span alloy", K, 0, 0, 293, 0.11, 0.1},
    {719, "Thermo-Span alloy", K, 0, 0, 900, 0.20, 0.1},
    {719, "Thermo-Span alloy", E, 0, -1, 293, 165, 0.05},
    {719, "Thermo-Span alloy", UTS, 0, -1, 293, 1240, 0.05},
    {719, "Thermo-Span alloy", YS, 0, -1, 293, 1000, 0.06},
    {719, "Thermo-Span alloy", UTS, 0, -1, 922, 1060, 0.08},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(4, CASES);
}

// Density, modulus and strengths fall and conductivity rises with
// temperature; creep strengths fall with time and the isochronous stress
// rises with strain.  The mean expansion follows the quoted expansion,
// whose ratio to T - 293 has a shallow minimum near 250 K: not sampled.
TEST(ControlledExpansionAlloysP04_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  alloys().expectNonNegative({RHO, MTE, CTE, K, E, UTS, YS, CS, IC});
  for (int p : {RHO, E, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  alloys().expectTrend(K, +1, 1e-4, 2000);
  alloys().expectTrend(CS, -1, 1e-4, 1e9);
  alloys().expectTrend(IC, +1, 1e-4, 1);
}
