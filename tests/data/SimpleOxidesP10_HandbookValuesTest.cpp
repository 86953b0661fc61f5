// Lithium, lutetium, magnesium and manganese oxides (zDefineSimpleOxidesP10)
// against well-established handbook values, and the supplied curves sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int EMIS = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;
constexpr int TRANS = DefinePropNames::TRANSMISSION_VS_WL;
constexpr int VIS = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(10, 15); }

// Li2O 2.013 g/cm3 and 54.1 J/mol-K at 298 K; Lu2O3 9.42 g/cm3 and 101.8
// J/mol-K at 298 K; MgO 3.58 g/cm3, 37.2 J/mol-K at 298 K and 50.9 at 1000
// K (66.9 for the melt), dense polycrystal k about 0.50 W/cm-K at 300 K,
// E 308 GPa, G 131 GPa, nu 0.18 at room temperature; MnO 5.37 g/cm3, 44.8
// J/mol-K at 298 K, bulk modulus about 151 GPa.
const Case CASES[] = {
    {2685, "CC(Li2O)CC", RHO, 0, -1, 293, 2.013, 0.01},
    {2685, "CC(Li2O)CC", CPM, 0, -1, 298.15, 54.1 / 4.184, 0.01},
    {2686, "CC(Lu2O3)CC", RHO, 0, -1, 293, 9.42, 0.01},
    {2686, "CC(Lu2O3)CC", CPM, 0, -1, 298.15, 101.8 / 4.184, 0.02},
    {2687, "MgO", RHO, 0, -1, 293, 3.58, 0.01},
    {2687, "MgO", CPM, 0, -1, 298.15, 37.24 / 4.184, 0.02},
    {2687, "MgO", CPM, 0, -1, 1000, 50.9 / 4.184, 0.02},
    {2687, "MgO", CPM, 1, -1, 3200, 66.9 / 4.184, 0.01},
    {2687, "MgO", K, 0, 0, 300, 0.50, 0.15},
    {2687, "MgO", E, 0, 0, 293, 308, 0.03},
    {2687, "MgO", G, 0, 0, 293, 131, 0.03},
    {2687, "MgO", NU, 0, 0, 293, 0.18, 0.05},
    {2688, "MnO", RHO, 0, -1, 293, 5.37, 0.01},
    {2688, "MnO", CPM, 0, -1, 298.15, 44.8 / 4.184, 0.02},
    {2688, "MnO", B, 0, -1, 293, 151, 0.05},
};

}  // namespace

TEST(SimpleOxidesP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP10_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, K, DIF, CP, CPM, E, G, NU, B, VIS, EMIS, TRANS});
}

// Densities, moduli and emissivity fall as the oxides warm; gas transport
// and the heat capacities rise (MnO's through its magnetic peak at 116 K).
TEST(SimpleOxidesP10_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  for (int p : {E, G, B, EMIS}) oxides().expectTrend(p, -1, 0.002, 1e9);
  for (int p : {VIS, CP, CPM}) oxides().expectTrend(p, 1, 0.002, 1e9);
}
