// Nichrome, Nichrome V, the Brightray alloys, FERRY and Ohmaloy 30 against
// well-established handbook values: 60Ni-16Cr Nichrome near 8.25 g/cm3 and
// 112 uohm-cm; 80Ni-20Cr Nichrome V 8.41 g/cm3, 108 uohm-cm, 11 to 13
// W/m-K, 0.45 J/g-K and 13.4E-6 1/K; the Fe-Ni-Cr Brightray alloys 104 to
// 108 uohm-cm; FERRY (constantan) 49 uohm-cm with a flat resistivity and
// 14E-6 1/K; the ferritic Fe-12Cr-3Al Ohmaloy 30 100 uohm-cm and 16 W/m-K.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ResistanceAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ResistanceAlloysTest::handbookFamily(0, 0);
  return f;
}

constexpr double J = ResistanceAlloysTest::CAL_PER_J;

const Case CASES[] = {
    // Densities at room temperature and their fall with expansion.
    {2388, "Nichrome", RHO, 0, -1, 293, 8.25, 0.01},
    {2389, "Nichrome V", RHO, 0, -1, 293, 8.41, 0.01},
    {2389, "Nichrome V", RHO, 0, -1, 1073, 8.10, 0.01},
    {2391, "Brightray alloy 35", RHO, 0, -1, 293, 7.95, 0.015},
    {2392, "FERRY alloy", RHO, 0, -1, 293, 8.89, 0.01},
    {2393, "Ohmaloy 30", RHO, 0, -1, 293, 7.3, 0.02},
    // Mean expansion: 80Ni-20Cr 13.4E-6 1/K to 100 C and 17E-6 to 870 C;
    // 35Ni-20Cr 15.5E-6 to 100 C; constantan 14E-6 to 100 C; Fe-12Cr-3Al
    // 11E-6 to 100 C, 14E-6 to 1000 C.
    {2389, "Nichrome V", MTE, 0, -1, 373, 13.4e-6, 0.05},
    {2389, "Nichrome V", MTE, 0, -1, 1144, 17.0e-6, 0.06},
    {2388, "Nichrome", MTE, 0, -1, 373, 13.5e-6, 0.05},
    {2391, "Brightray alloy 35", MTE, 0, -1, 373, 15.5e-6, 0.06},
    {2392, "FERRY alloy", MTE, 0, -1, 373, 14.0e-6, 0.08},
    {2393, "Ohmaloy 30", MTE, 0, -1, 373, 11.0e-6, 0.06},
    {2393, "Ohmaloy 30", MTE, 0, -1, 1273, 14.0e-6, 0.08},
    // Conductivity: Ni-Cr heating alloys 11 to 13 W/m-K at room temperature,
    // about 19 near 500 C and 25 near 900 C; Fe-12Cr-3Al 16 W/m-K.
    {2388, "Nichrome", K, 0, -1, 293, 0.121, 0.08},
    {2389, "Nichrome V", K, 0, -1, 293, 0.12, 0.1},
    {2389, "Nichrome V", K, 0, -1, 773, 0.19, 0.1},
    {2389, "Nichrome V", K, 0, -1, 1173, 0.25, 0.1},
    {17499, "Nichrome (JIS C2520)", K, 0, -1, 293, 0.125, 0.1},
    {17499, "Nichrome (JIS C2520)", K, 0, -1, 1073, 0.24, 0.1},
    {2393, "Ohmaloy 30", K, 0, -1, 293, 0.16, 0.1},
    // Specific heat of 80Ni-20Cr: 0.45 J/g-K at room temperature.
    {2389, "Nichrome V", CP, 0, -1, 293, 0.45 * J, 0.05},
    // Resistivity at room temperature and its rise: 80Ni-20Cr 108
    // uohm-cm, 1.04 times that at 500 C; 60Ni-16Cr 112 uohm-cm, 1.08 times
    // at 500 C; Fe-Ni-Cr 104 to 108 uohm-cm, 1.1 times at 500 C; constantan
    // 49 uohm-cm; Fe-12Cr-3Al 100 uohm-cm.
    {2388, "Nichrome", RES, 0, 0, 293, 1.12e-6, 0.02},
    {2388, "Nichrome", RES, 0, 0, 773, 1.21e-6, 0.03},
    {2389, "Nichrome V", RES, 0, 0, 293, 1.08e-6, 0.02},
    {2389, "Nichrome V", RES, 0, 0, 773, 1.125e-6, 0.03},
    {2390, "Brightray alloy F", RES, 0, -1, 293, 1.08e-6, 0.03},
    {2390, "Brightray alloy F", RES, 0, -1, 773, 1.19e-6, 0.04},
    {2391, "Brightray alloy 35", RES, 0, -1, 293, 1.04e-6, 0.03},
    {2392, "FERRY alloy", RES, 0, -1, 293, 4.9e-7, 0.02},
    {2392, "FERRY alloy", RES, 0, -1, 393, 4.9e-7, 0.02},
    {2393, "Ohmaloy 30", RES, 0, -1, 293, 1.0e-6, 0.05},
    // Annealed strengths: 60Ni-16Cr 690 and 345 MPa, 80Ni-20Cr 760 and 360
    // MPa, Fe-Ni-Cr about 620 and 300 MPa at room temperature; near 1100 C
    // they are a few tens of MPa.
    {2388, "Nichrome", UTS, 0, -1, 293, 690, 0.06},
    {2388, "Nichrome", YS, 0, -1, 293, 345, 0.1},
    {2389, "Nichrome V", UTS, 0, -1, 293, 760, 0.06},
    {2389, "Nichrome V", YS, 0, -1, 293, 360, 0.1},
    {2389, "Nichrome V", UTS, 0, -1, 1373, 60, 0.3},
    {2390, "Brightray alloy F", UTS, 0, -1, 293, 620, 0.08},
    {2391, "Brightray alloy 35", UTS, 0, -1, 293, 620, 0.08},
    {2393, "Ohmaloy 30", UTS, 0, -1, 293, 640, 0.08},
};

}  // namespace

TEST(ResistanceAlloysP00_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  ResistanceAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities, strengths and the compressive yield fall and conductivities,
// specific heat, emissivities and resistivities rise with temperature;
// fatigue strength falls with cycles and the compressive stress rises with
// strain; nothing supplied goes below zero (the linear expansion does
// below room temperature).  Left out of the resistivity trend: Nichrome
// V's pulse-heating curves, whose resistivity drops above the ordering
// range (the steady-state curve beside them is checked above).
TEST(ResistanceAlloysP00_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
  constexpr int CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;
  constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;
  constexpr int HTE = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
  constexpr int NTE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
  alloys().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, RES, UTS, YS, CYS, CSS, SN, HTE, NTE});
  // The strengths and the saturated stress-strain curve at 850 C may wander
  // back by a few hundredths of a per cent (fit ripple).
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {UTS, YS, CYS}) alloys().expectTrend(p, -1, 1e-3, 2000);
  for (int p : {K, CP, HTE, NTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
  // Nichrome's coefficients follow the monograph's cubic expansion, which
  // gives a coefficient dipping by 2 % between room temperature and 390 K.
  for (int p : {MTE, CTE}) alloys().expectTrend(p, +1, 1e-4, 2000, {2388});
  alloys().expectTrend(RES, +1, 1e-4, 2000, {2389});
  alloys().expectTrend(SN, -1, 1e-4, 1e9);
  alloys().expectTrend(CSS, +1, 1e-3, 1);
  // Nichrome V's diffusivity rises as its conductivity outgrows its
  // specific heat.
  alloys().expectTrend(DIF, +1, 1e-4, 2000);
}
