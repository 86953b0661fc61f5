// The 46 % to 50 % nickel sealing alloys and the manganese-copper-nickel
// Alloy 72 against well-established values: 8.15 to 8.3 g/cm3 and mean
// expansions of 7.5 to 10E-6 1/K below the Curie point for the
// iron-nickels, about 48 uohm-cm and 160 GPa near 48 % nickel; Alloy 72 near
// 7.2 g/cm3 and 27E-6 1/K.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ControlledExpansionAlloysTest::J;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(2); }

// clang-format off
const Case CASES[] = {
    // Densities at room temperature.
    {711, "Alloy 46", RHO, 0, -1, 293, 8.17, 0.01},
    {712, "Alloy 48", RHO, 0, -1, 293, 8.25, 0.01},
    {713, "Alloy 49", RHO, 0, -1, 293, 8.25, 0.01},
    {714, "Alloy 52", RHO, 0, -1, 293, 8.3, 0.01},
    {715, "Alloy 72", RHO, 0, -1, 293, 7.2, 0.02},
    {717, "Alloy 475 (NILO 475)", RHO, 0, -1, 293, 8.15, 0.015},
    // Mean expansion below the Curie point and, for Alloy 48, above it.
    {711, "Alloy 46", MTE, 0, -1, 573, 7.5e-6, 0.1},
    {712, "Alloy 48", MTE, 0, -1, 573, 8.5e-6, 0.06},
    {712, "Alloy 48", MTE, 0, -1, 823, 10e-6, 0.08},
    {713, "Alloy 49", MTE, 0, -1, 573, 8.7e-6, 0.06},
    {714, "Alloy 52", MTE, 0, -1, 573, 10.1e-6, 0.05},
    {715, "Alloy 72", MTE, 0, -1, 373, 27e-6, 0.05},
    {717, "Alloy 475 (NILO 475)", MTE, 0, -1, 573, 9.2e-6, 0.08},
    // Conductivity, specific heat and resistivity near 48 % to 50 % nickel.
    {714, "Alloy 52", K, 0, -1, 293, 0.17, 0.1},
    {714, "Alloy 52", CP, 0, -1, 293, 0.47 * J, 0.05},
    {712, "Alloy 48", CP, 0, -1, 293, 0.47 * J, 0.05},
    {712, "Alloy 48", RES, 0, -1, 293, 4.8e-7, 0.05},
    {714, "Alloy 52", RES, 0, -1, 293, 4.3e-7, 0.05},
    {717, "Alloy 475 (NILO 475)", RES, 0, -1, 293, 9.0e-7, 0.05},
    // Moduli.
    {711, "Alloy 46", E, 0, -1, 293, 158, 0.05},
    {712, "Alloy 48", E, 0, -1, 293, 163, 0.05},
    {714, "Alloy 52", E, 0, -1, 293, 165, 0.05},
    {714, "Alloy 52", G, 0, -1, 293, 62, 0.05},
    // Hot-rolled annealed NILO 48 bar.
    {712, "Alloy 48", UTS, 0, -1, 293, 510, 0.06},
    {712, "Alloy 48", YS, 0, -1, 293, 250, 0.1},
    {712, "Alloy 48", UTS, 0, -1, 673, 400, 0.1},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(2, CASES);
}

// Densities and strengths fall and resistivities and expansion
// coefficients rise with temperature; nothing supplied goes below zero.
// Left out: the iron-nickels' moduli, which rise towards the Curie point
// (the invar anomaly), and the specific heats, which peak there.
TEST(ControlledExpansionAlloysP02_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, DIF, CP, RES, E, G, NU, B, UTS, YS});
  for (int p : {RHO, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {RES, MTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
  // Alloy 46's coefficient is the slope of its quoted expansion, which
  // dips by 0.01 % near 440 K.
  alloys().expectTrend(CTE, +1, 1e-4, 2000, {711});
}
