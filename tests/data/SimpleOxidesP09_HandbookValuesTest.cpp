// Hydrogen peroxide to lanthanum oxide (zDefineSimpleOxidesP09) against
// well-established handbook values, and the supplied curves sampled for sign
// and trend.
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
constexpr int EPS_T = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(9, 20); }

// Anhydrous hydrogen peroxide 1.450 g/cm3 and 80.4 mN/m at 20 C, its vapour
// 43.2 J/mol-K (ideal gas) at 298 K and 63.0 at 1000 K; cubic Ho2O3 8.41
// g/cm3 and 115.0 J/mol-K at 298 K; monoclinic HfO2 9.68 g/cm3, 60.3 J/mol-K
// at 298 K and about 75.5 at 1000 K, k about 1.1-1.7 W/m-K at room
// temperature; In2O3 7.18 g/cm3 (its quoted heat capacity departs, see
// below); IrO2 11.66 g/cm3 and 57.3 J/mol-K at 298 K; La2O3 6.51 g/cm3,
// 108.8 J/mol-K at 298 K and 126 at 1000 K.
const Case CASES[] = {
    {2680, "CC(H2O2)CC", RHO, 1, -1, 293, 1.450, 0.005},
    {2680, "CC(H2O2)CC", ST, 1, -1, 293.15, 0.0804, 0.01},
    {2680, "CC(H2O2)CC", CPM, 2, -1, 298.15, 43.2 / 4.184, 0.01},
    {2680, "CC(H2O2)CC", CPM, 2, -1, 1000, 63.0 / 4.184, 0.02},
    {9010, "CC(Ho2O3)CC", RHO, 0, -1, 293, 8.41, 0.01},
    {9010, "CC(Ho2O3)CC", CPM, 0, -1, 298.15, 114.96 / 4.184, 0.02},
    {2681, "CC(HfO2)CC", RHO, 0, -1, 293, 9.68, 0.01},
    {2681, "CC(HfO2)CC", CPM, 0, -1, 298.15, 60.26 / 4.184, 0.02},
    {2681, "CC(HfO2)CC", CPM, 0, -1, 1000, 75.5 / 4.184, 0.03},
    {2681, "CC(HfO2)CC", K, 0, -1, 293, 0.014, 0.2},
    {2682, "CC(In2O3)CC", RHO, 0, -1, 293, 7.18, 0.01},
    {2683, "CC(IrO2)CC", RHO, 0, -1, 293, 11.66, 0.01},
    {2683, "CC(IrO2)CC", CPM, 0, -1, 298.15, 57.3 / 4.184, 0.05},
    {2684, "CC(La2O3)CC", RHO, 0, -1, 293, 6.51, 0.01},
    {2684, "CC(La2O3)CC", CPM, 0, -1, 298.15, 108.8 / 4.184, 0.02},
    {2684, "CC(La2O3)CC", CPM, 0, -1, 1000, 126.0 / 4.184, 0.03},
};

// The source's own deviation: its quoted In2O3 heat capacity reads 99.6
// J/mol-K at 298 K against the tables' 92.0.
const Case DEVIATIONS[] = {
    {2682, "CC(In2O3)CC", CPM, 0, -1, 298.15, 92.0 / 4.184, 0.03, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(SimpleOxidesP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP09_HandbookValues, TheSourcesOwnDeviationsAreRecorded) {
  for (const Case& c : DEVIATIONS) oxides().expectSourcesOwn(c);
}

TEST(SimpleOxidesP09_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, VIS, ST, EPS_T});
}

// Densities and surface tension fall as the oxides warm; heat capacities,
// the gas's transport properties and the sintered oxide's emissivity rise;
// the dense oxide's conductivity falls above room temperature.
TEST(SimpleOxidesP09_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(ST, -1, 0.002, 1e9);
  for (int p : {CP, CPM, VIS, EPS_T}) oxides().expectTrend(p, 1, 0.002, 1e9);
  for (long i = 0; i < oxides().size(); ++i) {
    const Material& m = oxides().materials()[(FXint)i];
    if (m.getUniqueID() != 2681) continue;
    const BlockOfData* dense = DataTest::dataSet(m, K, 0);
    ASSERT_NE(nullptr, dense);
    for (double x = 300; x + 50 <= 1473; x += 50) EXPECT_LT(DataChecker::value(*dense, K, x + 50), DataChecker::value(*dense, K, x)) << x;
  }
}
