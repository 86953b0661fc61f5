// Incoloy 903 and 907 against well-established values of the hardened
// alloys: 8.14 and 8.33 g/cm3, a mean expansion near 7.7E-6 1/K below the
// Curie point for Incoloy 907, 16.5 and 15.6 W/m-K, moduli near 148 and
// 152 GPa, tensile strengths of 1240 to 1350 MPa and yield strengths near
// 1100 MPa.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ControlledExpansionAlloysTest::J;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(5); }

// clang-format off
const Case CASES[] = {
    {720, "Incoloy 903", RHO, 0, -1, 293, 8.14, 0.015},
    {721, "Incoloy 907", RHO, 0, -1, 293, 8.33, 0.01},
    {721, "Incoloy 907", MTE, 0, -1, 473, 7.7e-6, 0.06},
    {720, "Incoloy 903", K, 0, 0, 293, 0.167, 0.06},
    {720, "Incoloy 903", CP, 0, 0, 293, 0.435 * J, 0.05},
    {720, "Incoloy 903", E, 0, -1, 293, 147, 0.04},
    {721, "Incoloy 907", E, 0, -1, 293, 152, 0.04},
    {721, "Incoloy 907", E, 0, -1, 1000, 140, 0.06},
    {720, "Incoloy 903", UTS, 0, 0, 293, 1240, 0.05},
    {720, "Incoloy 903", YS, 0, 0, 293, 1100, 0.06},
    {721, "Incoloy 907", UTS, 0, 0, 293, 1350, 0.05},
    {721, "Incoloy 907", YS, 0, 0, 293, 1100, 0.06},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(5, CASES);
}

// Densities and strengths fall and conductivities, specific heats and
// resistivities rise with temperature; rupture, creep and fatigue stresses
// fall with time and cycles, isochronous stresses rise with strain.  Left
// out: the moduli, level to the Curie point (the invar anomaly).
TEST(ControlledExpansionAlloysP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
  constexpr int SR = DefinePropNames::STRESS_RUPTURE;
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, E, G, NU, B, UTS, YS, CYS, SR, CS, IC, SN});
  for (int p : {RHO, UTS, YS, CYS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {K, CP, RES}) alloys().expectTrend(p, +1, 1e-4, 2000);
  for (int p : {SR, CS, SN}) alloys().expectTrend(p, -1, 1e-4, 1e9);
  alloys().expectTrend(IC, +1, 1e-4, 1);
}
