// Ohmaloy 40, the TOPHET, CarTech No. 1 JR and ALCHROME alloys against
// well-established handbook values: Fe-12Cr-4Al near 7.28 g/cm3, 115
// uohm-cm and 15 W/m-K; Ni-30Cr 118 uohm-cm; Ni-20Cr 8.41 g/cm3, 108
// uohm-cm, 0.44 J/g-K and 13.4E-6 1/K, its melt near 7.35 g/cm3; Ni-16Cr-Fe
// 8.25 g/cm3, 112 uohm-cm; Fe-35Ni-20Cr 104 uohm-cm; Fe-13Cr-(3-4)Al 7.3
// g/cm3, 108 to 125 uohm-cm and 11E-6 1/K; Fe-(15-21)Cr-(4-5)Al 7.1 to 7.3
// g/cm3, 125 to 139 uohm-cm and 11E-6 1/K rising to about 15E-6 at 1100 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ResistanceAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ResistanceAlloysTest::handbookFamily(1, 1);
  return f;
}

constexpr double J = ResistanceAlloysTest::CAL_PER_J;

const Case CASES[] = {
    // Densities at room temperature; liquid Ni-20Cr near its liquidus.
    {2394, "Ohmaloy 40", RHO, 0, -1, 293, 7.28, 0.015},
    {2395, "TOPHET alloy 30", RHO, 0, -1, 293, 8.11, 0.01},
    {2396, "TOPHET alloy A", RHO, 0, -1, 293, 8.41, 0.01},
    {2396, "TOPHET alloy A", RHO, 1, -1, 1703, 7.35, 0.03},
    {2397, "TOPHET alloy C", RHO, 0, -1, 293, 8.25, 0.01},
    {2398, "TOPHET alloy D", RHO, 0, -1, 293, 7.95, 0.01},
    {8955, "CarTech No. 1 JR alloy type 1", RHO, 0, 0, 293, 7.3, 0.015},
    {2399, "ALCHROME alloy D", RHO, 0, -1, 293, 7.12, 0.015},
    {2400, "ALCHROME alloy DK", RHO, 0, -1, 293, 7.2, 0.015},
    // Mean expansion to 100 C and, for the Fe-Cr-Al and Ni-Cr alloys, to
    // about 1000 C.
    {2394, "Ohmaloy 40", MTE, 0, -1, 373, 11.3e-6, 0.06},
    {2394, "Ohmaloy 40", MTE, 0, -1, 1273, 14.2e-6, 0.08},
    {2396, "TOPHET alloy A", MTE, 0, -1, 373, 13.4e-6, 0.05},
    {2396, "TOPHET alloy A", MTE, 0, -1, 1273, 17.5e-6, 0.06},
    {2397, "TOPHET alloy C", MTE, 0, -1, 373, 13.7e-6, 0.05},
    {8955, "CarTech No. 1 JR alloy type 1", MTE, 0, 0, 373, 11.1e-6, 0.06},
    {2400, "ALCHROME alloy DK", MTE, 0, -1, 373, 11.1e-6, 0.06},
    {2400, "ALCHROME alloy DK", MTE, 0, -1, 1273, 14.5e-6, 0.06},
    // Conductivity and specific heat.
    {2394, "Ohmaloy 40", K, 0, -1, 293, 0.155, 0.1},
    {2396, "TOPHET alloy A", CP, 0, -1, 293, 0.44 * J, 0.05},
    {2396, "TOPHET alloy A", CP, 0, -1, 1173, 0.58 * J, 0.1},
    // Resistivity at room temperature and its rise.
    {2394, "Ohmaloy 40", RES, 0, -1, 293, 1.15e-6, 0.03},
    {2395, "TOPHET alloy 30", RES, 0, -1, 293, 1.18e-6, 0.02},
    {2395, "TOPHET alloy 30", RES, 0, -1, 1273, 1.24e-6, 0.03},
    {2396, "TOPHET alloy A", RES, 0, -1, 293, 1.08e-6, 0.02},
    {2396, "TOPHET alloy A", RES, 0, -1, 1273, 1.14e-6, 0.03},
    {2397, "TOPHET alloy C", RES, 0, -1, 293, 1.12e-6, 0.02},
    {2398, "TOPHET alloy D", RES, 0, -1, 293, 1.04e-6, 0.03},
    {2398, "TOPHET alloy D", RES, 0, -1, 1273, 1.27e-6, 0.05},
    {8955, "CarTech No. 1 JR alloy type 1", RES, 0, 0, 293, 1.25e-6, 0.03},
    {8957, "CarTech No. 1 JR alloy type 4", RES, 0, 0, 293, 1.08e-6, 0.03},
    {2399, "ALCHROME alloy D", RES, 0, -1, 293, 1.36e-6, 0.03},
    {2400, "ALCHROME alloy DK", RES, 0, -1, 293, 1.35e-6, 0.03},
    {2400, "ALCHROME alloy DK", RES, 0, -1, 1273, 1.42e-6, 0.03},
    {2401, "ALCHROME alloy 750", RES, 0, -1, 293, 1.25e-6, 0.03},
    // Strengths of the annealed ferritic alloys at room temperature.
    {2394, "Ohmaloy 40", UTS, 0, -1, 293, 590, 0.05},
    {2394, "Ohmaloy 40", YS, 0, -1, 293, 430, 0.1},
    {8955, "CarTech No. 1 JR alloy type 1", UTS, 0, 0, 293, 610, 0.06},
};

}  // namespace

TEST(ResistanceAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ResistanceAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities and strengths fall and conductivities, specific heats,
// expansion coefficients, resistivities and elongations rise with
// temperature, solid and melt alike; nothing supplied goes below zero (the
// linear expansion does below room temperature).
TEST(ResistanceAlloysP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
  alloys().expectNonNegative({RHO, MTE, CTE, K, CP, RES, UTS, YS, EL});
  for (int p : {RHO, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {K, CP, MTE, CTE, RES, EL}) alloys().expectTrend(p, +1, 1e-4, 2000);
}
