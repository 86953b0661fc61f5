// The hydrides against well-established handbook values: room-temperature
// densities and heat capacities, the gases' heat capacities at 298 K and
// 1000 K, boiling points of the vapour-pressure curves, transport
// properties near room temperature, and every supplied curve sampled for
// sign and for the way it runs with temperature in its phase.
#include <gtest/gtest.h>

#include "data/HydridesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace HydridesTest::FluidShorthand;

constexpr double J = 1 / 4.184;        // J to cal
constexpr double KPA = 760 / 101.325;  // kPa to torr

const HandbookCheck::Family& hydrides() {
  static const HandbookCheck::Family f(HydridesTest::classNames(0, 0), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const Case CASES[] = {
    // Solids at 298 K (J/mol-K): AlH3 40.2, CaH2 41.0, LiH 27.9, NaH 36.4,
    // MgH2 35.4, TiH2 30.0, LiBH4 82.6, NaBH4 86.8, KBH4 96.1.
    {15821, "CC(AlH3)CC", CPM, 0, -1, 298.15, 40.2 * J, 0.03},
    {15845, "CC(CaH2)CC", CPM, 0, -1, 298.15, 41.0 * J, 0.03},
    {2161, "LiH", CPM, 0, -1, 298.15, 27.87 * J, 0.03},
    {15987, "NaH", CPM, 0, -1, 298.15, 36.4 * J, 0.03},
    {15942, "CC(MgH2)CC", CPM, 0, -1, 298.15, 35.4 * J, 0.03},
    {16058, "CC(TiH2)CC", CPM, 0, -1, 298.15, 30.0 * J, 0.05},
    {15926, "CC(LiBH4)CC", CPM, 0, -1, 298.15, 82.6 * J, 0.03},
    {15979, "CC(NaBH4)CC", CPM, 0, -1, 298.15, 86.8 * J, 0.03},
    {14672, "CC(KBH4)CC", CPM, 0, -1, 298.15, 96.1 * J, 0.03},
    // Liquid hydrazine 98.9 J/mol-K at 298 K; liquid ammonia 4.44 kJ/kg-K at
    // its boiling point.
    {15965, "CC(N2H4)CC", CPM, 1, -1, 298.15, 98.87 * J, 0.03},
    {2152, "CC(NH3)CC", CP, 1, -1, 239.8, 4.44 * J, 0.03},
    // Ideal gases (J/mol-K): NH3 35.6 at 298 K and 56.5 at 1000 K, H2S 34.2
    // and 45.2, PH3 37.1 at 298 K.
    {2152, "CC(NH3)CC", CPM, 2, 0, 298.15, 35.63 * J, 0.02},
    {2152, "CC(NH3)CC", CPM, 2, 0, 1000, 56.49 * J, 0.03},
    {2153, "CC(H2S)CC", CPM, 2, -1, 298.15, 34.19 * J, 0.02},
    {2153, "CC(H2S)CC", CPM, 2, -1, 1000, 45.2 * J, 0.03},
    {9260, "CC(PH3)CC", CPM, 2, -1, 298.15, 37.1 * J, 0.02},
    // Densities: LiH 0.78 at 293 K, liquid NH3 0.682 at its boiling point,
    // liquid H2S 0.949 at its boiling point, saturated NH3 vapour 6.70 kg/m3
    // at 20 C, the ideal gases at 0 C and 1 atm.
    {2161, "LiH", RHO, 0, -1, 293.15, 0.78, 0.01},
    {2152, "CC(NH3)CC", RHO, 1, -1, 239.8, 0.682, 0.01},
    {2153, "CC(H2S)CC", RHO, 1, -1, 213.6, 0.949, 0.02},
    {2152, "CC(NH3)CC", RHO, 3, -1, 293.15, 6.70e-3, 0.03},
    {2152, "CC(NH3)CC", RHO, 2, -1, 273.15, 0.7598e-3, 0.02},
    {9260, "CC(PH3)CC", RHO, 2, -1, 273.15, 1.517e-3, 0.01},
    {15827, "CC(B10H14)CC", RHO, 0, -1, 293.15, 0.94, 0.02},
    {15830, "CC(BaH2)CC", RHO, 0, -1, 293.15, 4.16, 0.02},
    {16058, "CC(TiH2)CC", RHO, 0, -1, 293.15, 3.75, 0.02},
    // Vapour pressures: 1 atm at the boiling points of NH3 (239.8 K), H2S
    // (212.8 K) and PH3 (185.4 K); NH3 857.5 kPa at 20 C.
    {2152, "CC(NH3)CC", VP, 0, -1, 239.8, 760, 0.03},
    {2152, "CC(NH3)CC", VP, 0, -1, 293.15, 857.5 * KPA, 0.03},
    {2153, "CC(H2S)CC", VP, 1, -1, 212.8, 760, 0.05},
    {9260, "CC(PH3)CC", VP, 1, -1, 185.4, 760, 0.03},
    // Gases at 300 K: viscosities NH3 10.2 and H2S 12.95 uPa-s,
    // conductivities 0.0247 and 0.0146 W/m-K; liquid NH3 0.255 mPa-s at its
    // boiling point and 0.132 saturated at 25 C.
    {2152, "CC(NH3)CC", VISC, 3, -1, 300, 10.2e-6, 0.03},
    {2153, "CC(H2S)CC", VISC, 2, -1, 300, 12.95e-6, 0.03},
    {2152, "CC(NH3)CC", K, 2, -1, 300, 0.0247e-2, 0.05},
    {2153, "CC(H2S)CC", K, 2, -1, 300, 0.0146e-2, 0.05},
    {2152, "CC(NH3)CC", VISC, 1, 0, 239.8, 0.255e-3, 0.05},
    {2152, "CC(NH3)CC", VISC, 2, -1, 298.15, 0.132e-3, 0.05},
};

const HydridesTest::Trend TRENDS[] = {
    {CPM, "solid", 1},
    {CPM, "liquid", 1},
    {CPM, "gas", 1, "MPa"},
    {CP, "solid", 1},
    {CP, "liquid", 1},
    {CP, "gas", 1, "MPa"},
    {VP, "entire range", 1},
    {VP, "condensed phases", 1},
    {VP, "liquid", 1},
    {RHO, "solid", -1},
    {RHO, "liquid", -1},
    {RHO, "saturated liquid", -1},
    {RHO, "ideal gas", -1},
    {RHO, "saturated vapor", 1},
    {VISC, "gas", 1},
    {VISC, "liquid", -1},
    {VISC, "saturated liquid", -1},
    {K, "gas", 1},
    {K, "liquid", -1},
    {DLL, "liquid", 1},
    {DLL, "saturated liquid", 1},
    {CTE, "liquid", 1},
    {CTE, "saturated liquid", 1},
    {MTE, "solid", 1},
    {MTE, "liquid", 1},
    {MTE, "saturated liquid", 1},
    {DIF, "liquid", -1},
    {ST, "liquid", -1},
    {RES, "solid", 1},
};

}  // namespace

TEST(HydridesP00_HandbookValues, RoomTemperatureAndBoilingValuesAgree) {
  EXPECT_EQ(35, hydrides().expectAgreeing(CASES));
}

TEST(HydridesP00_HandbookValues, SuppliedCurvesArePositive) {
  hydrides().expectNonNegative({RHO, K, CPM, CP, VISC, VP, DIF, ST, RES, CTE, MTE});
}

// Heat capacities, vapour pressures, gas viscosities and conductivities,
// liquid expansions and resistivities rise with temperature; condensed
// densities, liquid viscosities, conductivities, diffusivity and surface
// tension fall.  The gas at pressure is left to the class test: near
// saturation its heat capacity falls as it warms.
TEST(HydridesP00_HandbookValues, SuppliedCurvesRunTheRightWay) {
  for (const HydridesTest::Trend& t : TRENDS) HydridesTest::expectTrend(hydrides(), t, 0.001);
}
