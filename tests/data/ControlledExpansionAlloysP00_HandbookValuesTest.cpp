// Invar, its free-cutting and Super grades, Alloy 18 and Kovar against
// well-established handbook values: Invar near 8.05 g/cm3 with a mean
// expansion of about 1.2E-6 to 1.6E-6 1/K near room temperature, 10 to 11
// W/m-K, 0.50 J/g-K, 80 uohm-cm and 141 GPa; Kovar near 8.36 g/cm3, 5E-6
// 1/K to its Curie point, 17 W/m-K, 0.44 J/g-K, 49 uohm-cm and 138 GPa; the
// ferritic Alloy 18 near 7.7 g/cm3 and 10.4E-6 1/K.
#include <gtest/gtest.h>

#include "data/ControlledExpansionAlloysHandbookSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using ControlledExpansionAlloysTest::J;

const HandbookCheck::Family& alloys() { return ControlledExpansionAlloysTest::handbookFamily(0); }

// clang-format off
const Case CASES[] = {
    // Densities at room temperature.
    {701, "Invar", RHO, 0, -1, 293, 8.05, 0.01},
    {11724, "Free-cut Invar", RHO, 0, -1, 293, 8.1, 0.01},
    {702, "Super Invar 32-5", RHO, 0, -1, 293, 8.15, 0.01},
    {703, "Alloy 18", RHO, 0, -1, 293, 7.7, 0.015},
    {704, "Kovar (alloy F15)", RHO, 0, -1, 293, 8.36, 0.01},
    // Mean expansion from room temperature: Invar 1.5E-6 1/K to 100 C;
    // Super Invar about 0.6E-6 to 93 C; Kovar 5.1E-6 to 400 C and 6.2E-6
    // to 500 C, past its Curie point; Alloy 18 10.4E-6 to 100 C.
    {701, "Invar", MTE, 0, -1, 373, 1.5e-6, 0.15},
    {11724, "Free-cut Invar", MTE, 0, -1, 373, 1.6e-6, 0.1},
    {702, "Super Invar 32-5", MTE, 0, -1, 366, 0.63e-6, 0.15},
    {703, "Alloy 18", MTE, 0, -1, 373, 10.4e-6, 0.05},
    {704, "Kovar (alloy F15)", MTE, 0, -1, 673, 5.1e-6, 0.06},
    {704, "Kovar (alloy F15)", MTE, 0, -1, 773, 6.2e-6, 0.08},
    {704, "Kovar (alloy F15)", MTE, 0, -1, 1073, 10.3e-6, 0.08},
    // Conductivity: Invar 10.4 W/m-K at room temperature, 17 near 800 K;
    // Kovar 17 W/m-K at room temperature, about 21 at 500 C.
    {701, "Invar", K, 0, -1, 293, 0.104, 0.05},
    {701, "Invar", K, 0, -1, 773, 0.17, 0.1},
    {11724, "Free-cut Invar", K, 0, -1, 293, 0.104, 0.05},
    {704, "Kovar (alloy F15)", K, 0, 0, 293, 0.173, 0.05},
    {704, "Kovar (alloy F15)", K, 0, 0, 773, 0.21, 0.1},
    // Specific heat: Invar 0.50 J/g-K, Kovar 0.44 J/g-K at room
    // temperature.
    {701, "Invar", CP, 0, 1, 293, 0.50 * J, 0.05},
    {704, "Kovar (alloy F15)", CP, 0, -1, 293, 0.44 * J, 0.05},
    // Resistivity: Invar 80 to 82 uohm-cm, Kovar 49 uohm-cm at room
    // temperature; Invar near 110 uohm-cm at 700 K.
    {701, "Invar", RES, 0, 0, 293, 8.1e-7, 0.03},
    {701, "Invar", RES, 0, 1, 293, 8.0e-7, 0.03},
    {701, "Invar", RES, 0, 1, 700, 1.08e-6, 0.05},
    {704, "Kovar (alloy F15)", RES, 0, -1, 293, 4.9e-7, 0.03},
    {704, "Kovar (alloy F15)", RES, 0, -1, 773, 8.8e-7, 0.06},
    // Moduli: Invar 141 GPa, Kovar 138 GPa falling to about 125 GPa at its
    // Curie point.
    {701, "Invar", E, 0, 0, 293, 141, 0.04},
    {701, "Invar", E, 0, 1, 293, 141, 0.04},
    {704, "Kovar (alloy F15)", E, 0, -1, 293, 138, 0.03},
    {704, "Kovar (alloy F15)", E, 0, -1, 700, 125, 0.05},
    {704, "Kovar (alloy F15)", G, 0, -1, 293, 53, 0.04},
    {704, "Kovar (alloy F15)", NU, 0, -1, 293, 0.317, 0.05},
    // Tensile data of annealed bar: Invar 490 MPa and 275 MPa, Kovar 530
    // MPa and 345 MPa at room temperature.
    {701, "Invar", UTS, 0, -1, 293, 490, 0.06},
    {701, "Invar", YS, 0, -1, 293, 275, 0.1},
    {701, "Invar", UTS, 0, -1, 673, 370, 0.1},
    {704, "Kovar (alloy F15)", UTS, 0, -1, 293, 530, 0.06},
    {704, "Kovar (alloy F15)", YS, 0, -1, 293, 345, 0.1},
};
// clang-format on

}  // namespace

TEST(ControlledExpansionAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ControlledExpansionAlloysTest::expectHandbookCases(0, CASES);
}

// Densities and strengths fall and conductivities and resistivities rise
// with temperature; nothing supplied goes below zero (the linear expansion
// does below room temperature).  Left out: Invar's and Kovar's moduli,
// which rise towards or dip at the Curie point (the invar anomaly), their
// specific heats, which peak there, and Kovar's expansion coefficient,
// which dips below it.
TEST(ControlledExpansionAlloysP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;
  constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, E, G, NU, B, UTS, YS, EL, CS, IC, SN});
  for (int p : {RHO, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {K, RES}) alloys().expectTrend(p, +1, 1e-4, 2000);
  alloys().expectTrend(CTE, +1, 1e-4, 2000, {704});
  // Creep strength falls with time, fatigue strength with cycles; the
  // isochronous stress rises with strain.
  for (int p : {CS, SN}) alloys().expectTrend(p, -1, 1e-4, 1e9);
  alloys().expectTrend(IC, +1, 1e-4, 1);
  // Kovar's moduli fall up to the Curie point.
  alloys().expectTrend(E, -1, 1e-4, 695, {}, {704});
  alloys().expectTrend(G, -1, 1e-4, 665, {}, {704});
}
