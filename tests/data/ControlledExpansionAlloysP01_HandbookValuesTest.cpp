// The high-expansion and glass-sealing alloys of the second class against
// well-established values: 19 % to 22 % nickel irons near 8.0 g/cm3 and
// 19E-6 1/K, the 28 % chromium iron near 7.6 g/cm3 and 10E-6 1/K, and the
// iron-nickels from 39 % to 45 % nickel near 8.1 to 8.2 g/cm3, with mean
// expansions of about 3, 5, 7 and 7E-6 1/K, 10 to 13 W/m-K, 0.49 J/g-K and
// 61 uohm-cm for the 42 % grade.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ControlledExpansionAlloysTest::J;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(1); }

// clang-format off
const Case CASES[] = {
    // Densities at room temperature.
    {9147, "Alloy 19-2", RHO, 0, -1, 293, 8.0, 0.015},
    {705, "Alloy 22-3", RHO, 0, -1, 293, 8.0, 0.015},
    {706, "Alloy 27", RHO, 0, -1, 293, 7.6, 0.015},
    {707, "Alloy 39", RHO, 0, -1, 293, 8.1, 0.01},
    {708, "Alloy 42", RHO, 0, -1, 293, 8.11, 0.01},
    {709, "Alloy 42-6 (426)", RHO, 0, -1, 293, 8.12, 0.01},
    {710, "Controlled expansion 45", RHO, 0, -1, 293, 8.17, 0.01},
    // Mean expansion to 373 K; the 42 % grade to 573 K, below its Curie
    // point, and the 42-6 grade to 673 K, above it.
    {9147, "Alloy 19-2", MTE, 0, -1, 373, 20e-6, 0.08},
    {705, "Alloy 22-3", MTE, 0, -1, 373, 19e-6, 0.05},
    {706, "Alloy 27", MTE, 0, -1, 373, 10.3e-6, 0.05},
    {707, "Alloy 39", MTE, 0, -1, 373, 3.0e-6, 0.15},
    {708, "Alloy 42", MTE, 0, -1, 573, 5.3e-6, 0.1},
    {709, "Alloy 42-6 (426)", MTE, 0, -1, 673, 9.4e-6, 0.1},
    {710, "Controlled expansion 45", MTE, 0, -1, 373, 7.0e-6, 0.1},
    // Conductivity, specific heat and resistivity of the 42 % grade; the
    // 45 % grade's conductivity.
    {708, "Alloy 42", K, 0, -1, 293, 0.107, 0.05},
    {708, "Alloy 42", K, 0, -1, 773, 0.16, 0.1},
    {708, "Alloy 42", CP, 0, -1, 293, 0.49 * J, 0.05},
    {708, "Alloy 42", RES, 0, -1, 293, 6.1e-7, 0.03},
    {708, "Alloy 42", RES, 0, -1, 773, 9.5e-7, 0.06},
    {710, "Controlled expansion 45", K, 0, -1, 293, 0.13, 0.1},
    {707, "Alloy 39", CP, 0, -1, 293, 0.49 * J, 0.05},
    // Moduli: about 148 GPa for the 39 % and 42 % grades.
    {707, "Alloy 39", E, 0, -1, 293, 148, 0.05},
    {708, "Alloy 42", E, 0, -1, 293, 148, 0.05},
    {708, "Alloy 42", G, 0, -1, 293, 58, 0.05},
    // Annealed strip and bar.
    {708, "Alloy 42", UTS, 0, -1, 293, 490, 0.06},
    {708, "Alloy 42", YS, 0, -1, 293, 250, 0.1},
    {707, "Alloy 39", UTS, 0, -1, 293, 495, 0.08},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(1, CASES);
}

// Densities and strengths fall and conductivities, resistivities and mean
// expansion coefficients rise with temperature; nothing supplied goes below
// zero.  Left out: the moduli of the iron-nickels, which rise towards the
// Curie point (the invar anomaly), and their specific heats, which peak
// there.
TEST(ControlledExpansionAlloysP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, E, G, NU, B, UTS, YS, EL});
  for (int p : {RHO, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {K, RES, MTE, CTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
}
