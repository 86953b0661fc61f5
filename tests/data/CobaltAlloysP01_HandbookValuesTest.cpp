// Elgiloy, S-816, Tribaloy 800 and Haynes 6B against well-established
// values: densities of 8.3 to 8.65 g/cm3, moduli near 190 to 212 GPa, mean
// expansion coefficients of 12 to 16 um/m-K, conductivities of 10 to 15
// W/m-K, and the strengths of the aged and solution-treated alloys at room
// temperature and in the heat.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;
constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(1, 1), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Elgiloy: 8.3 g/cm3, E about 190 GPa and v about 0.23 at room
    // temperature; cold-drawn, about 1.7 GPa tensile and 1.4 GPa yield.
    {470, "Elgiloy", RHO, 0, -1, 293, 8.3, 0.02},
    {470, "Elgiloy", E, 0, -1, 293, 190, 0.04},
    {470, "Elgiloy", NU, 0, -1, 293, 0.23, 0.1},
    {470, "Elgiloy", YS, 0, -1, 293, 1400, 0.1},
    {470, "Elgiloy", YS, 0, -1, 20, 2100, 0.1},
    // S-816 aged bar: about 210 GPa, 550 MPa yield at room temperature.
    {3121, "S-816", RHO, 0, -1, 293, 8.65, 0.01},
    {3121, "S-816", E, 0, -1, 293, 210, 0.05},
    {3121, "S-816", YS, 0, -1, 293, 550, 0.1},
    {3121, "S-816", E, 0, -1, 1000, 165, 0.1},
    // Tribaloy 800: 8.6 g/cm3, 12.3 um/m-K to 600 C.
    {14910, "Tribaloy 800", RHO, 0, -1, 293, 8.64, 0.02},
    {14910, "Tribaloy 800", MTE, 0, -1, 873, 12.3e-6, 0.08},
    {14910, "Tribaloy 800", K, 0, -1, 293, 0.12, 0.25},
    // Haynes 6B: 8.38 g/cm3, 14.7 W/m-K, 1000 MPa tensile, 620 MPa yield and
    // 10 % elongation at room temperature; about 16 um/m-K to 725 C.
    {471, "Haynes 6B", RHO, 0, -1, 293, 8.38, 0.01},
    {471, "Haynes 6B", K, 0, -1, 293, 0.147, 0.05},
    {471, "Haynes 6B", MTE, 0, -1, 1000, 15.8e-6, 0.08},
    {471, "Haynes 6B", UTS, 0, 1, 293, 1000, 0.08},
    {471, "Haynes 6B", YS, 0, 1, 293, 620, 0.08},
    {471, "Haynes 6B", UTS, 0, 1, 1144, 560, 0.15},
    {471, "Haynes 6B", EL, 0, 0, 293, 11, 0.2},
};

}  // namespace

TEST(CobaltAlloysP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(19, checked);
}

// Moduli and strengths fall with temperature, expansion coefficients and
// conductivities rise; rupture and fatigue stresses fall with time and
// cycles; yield lies below tensile strength; nothing supplied goes below
// zero.
TEST(CobaltAlloysP01_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, E, UTS, YS, EL, SR, SN});
  for (int p : {E, RHO, UTS, YS}) alloys().expectTrend(p, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, K}) alloys().expectTrend(p, +1, 1e-4, 2000);
  for (int p : {SR, SN}) alloys().expectTrend(p, -1, 1e-4, 1e9);
  alloys().expectYieldBelowTensile();
}
