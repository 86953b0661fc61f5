// Water (zDefineSimpleOxidesP08) against well-established handbook values of
// ice, the liquid and steam, the source's own deviation recorded, and the
// supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int EPS = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int TAN = DefinePropNames::DISSIPATION_FACTOR;
constexpr int N_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int N_T = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const HandbookCheck::Family& water() { return SimpleOxidesHandbook::family(8, 10); }

const char* const H2O = "CC(H2O)CC (water)";

// The liquid at 1 atm: 0.99820 g/cm3 at 20 C and 0.97179 at 80 C, cp 4.1813
// J/g-K at 25 C and 4.1963 at 80 C, k 0.598 W/m-K at 20 C (0.670 saturated
// at 80 C), viscosity 1.002 mPa-s at 20 C, surface tension 72.74 mN/m at
// 20 C and 58.91 at 100 C, boiling at 760 mm Hg, thermal diffusivity
// 1.43e-7 m2/s at 20 C, n_D 1.33299 at 20 C; ice 0.9167 g/cm3, cp 2.097
// J/g-K and k about 2.14 W/m-K at 0 C, cp 1.59 J/g-K at 200 K, and the
// polycrystal's E 9.33 GPa, G 3.52 GPa, K 8.9 GPa and nu 0.325 near -16 C;
// dilute steam k 0.0339 W/m-K and viscosity 17.3 uPa-s at 500 K, ideal-gas
// Cp 41.27 J/mol-K at 1000 K; the Debye relaxation of water gives eps'
// 76.0 and tan 0.086 at 2 GHz and 30 C.
const Case CASES[] = {
    {2679, H2O, RHO, 1, -1, 293.15, 0.99820, 0.001},
    {2679, H2O, RHO, 1, -1, 353.15, 0.97179, 0.001},
    {2679, H2O, RHO, 0, -1, 273.15, 0.9167, 0.002},
    {2679, H2O, CP, 1, -1, 298.15, 4.1813 / 4.184, 0.005},
    {2679, H2O, CP, 1, -1, 353.15, 4.1963 / 4.184, 0.005},
    {2679, H2O, CP, 0, -1, 273.15, 2.097 / 4.184, 0.02},
    {2679, H2O, CP, 0, -1, 200, 1.59 / 4.184, 0.05},
    {2679, H2O, CPM, 2, -1, 1000, 41.27 / 4.184, 0.01},
    {2679, H2O, K, 1, -1, 293.15, 0.00598, 0.01},
    {2679, H2O, K, 2, -1, 353.15, 0.00670, 0.01},
    {2679, H2O, K, 0, -1, 273.15, 0.0214, 0.03},
    {2679, H2O, K, 3, -1, 500, 0.000339, 0.03},
    {2679, H2O, VIS, 1, -1, 293.15, 1.002e-3, 0.01},
    {2679, H2O, VIS, 2, -1, 500, 17.3e-6, 0.03},
    {2679, H2O, ST, 1, -1, 293.15, 0.07274, 0.005},
    {2679, H2O, ST, 1, -1, 373.15, 0.05891, 0.005},
    {2679, H2O, VP, 0, -1, 373.15, 760.0, 0.002},
    {2679, H2O, DIF, 1, -1, 293.15, 1.43e-3, 0.03},
    {2679, H2O, E, 0, -1, 257, 9.33, 0.03},
    {2679, H2O, G, 0, -1, 257, 3.52, 0.03},
    {2679, H2O, B, 0, -1, 257, 8.9, 0.03},
    {2679, H2O, NU, 0, -1, 257, 0.325, 0.02},
    {2679, H2O, N_WL, 0, 2, 589.26, 1.33299, 5e-4},
    {2679, H2O, N_T, 0, 1, 293.15, 1.33299, 5e-4},
    {2679, H2O, EPS, 0, 1, 2e9, 76.0, 0.03},
    {2679, H2O, TAN, 0, 1, 2e9, 0.086, 0.05},
};

// The source's own deviation: its ice conductivity (2.09 W/m-K at 0 C) sits
// at the low end of the handbook range, so the ice diffusivity worked out
// from it falls below the handbook's 1.18e-6 m2/s.
const Case DEVIATIONS[] = {
    {2679, H2O, DIF, 0, -1, 273.15, 1.18e-2, 0.05, HandbookCheck::Source::FROM_QUOTED, K},
};

}  // namespace

TEST(SimpleOxidesP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, SimpleOxidesHandbook::expectAgree(water(), CASES));
}

TEST(SimpleOxidesP08_HandbookValues, TheSourcesOwnDeviationsAreRecorded) {
  for (const Case& c : DEVIATIONS) water().expectSourcesOwn(c);
}

TEST(SimpleOxidesP08_HandbookValues, SuppliedCurvesHaveTheirSign) {
  water().expectNonNegative({RHO, MTE, K, DIF, CP, CPM, E, G, NU, B, UTS, (int)DefinePropNames::COMPRESSIVE_STRENGTH, VIS, ST, EPS, TAN, N_WL, N_T});
}

// Ice and the liquid above 4 C lose density as they warm (the liquid's rise
// from 0 C to 4 C is within the slack); moduli, strengths, surface tension
// and refractive index fall, heat capacities and gas transport rise; the
// dielectric constant falls with frequency up to the libration band.
TEST(SimpleOxidesP08_HandbookValues, SuppliedCurvesRunTheRightWay) {
  water().expectTrend(RHO, -1, 0.0005, 1e9);
  for (int p : {E, G, B, UTS, (int)DefinePropNames::COMPRESSIVE_STRENGTH, ST, N_WL, N_T}) water().expectTrend(p, -1, 0.002, 1e14);
  for (int p : {CPM, K, VIS, NU}) water().expectTrend(p, 1, 0.002, 1e9);
  water().expectTrend(CP, 1, 0.002, 1e9);
  water().expectTrend(EPS, -1, 0.002, 2.2e13);
}
