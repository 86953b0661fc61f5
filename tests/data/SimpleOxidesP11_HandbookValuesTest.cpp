// Manganese, molybdenum, nitrogen and sodium oxides (zDefineSimpleOxidesP11)
// against well-established handbook values, and the supplied curves sampled
// for sign and trend.
#include <cmath>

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

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(11, 20); }

// Heat capacities (J/mol-K) from the thermochemical tables: MnO2 54.1 at
// 298 K, Mn2O3 107.7, Mn3O4 139.7 at 298 K and 184 at 1000 K, MoO2 56.0,
// MoO3 75.0 at 298 K and 101 at 800 K, NaO2 72.1, Na2O 69.1, Na2O2 89.2;
// the gases at 298 K: NO 29.85 (33.99 at 1000 K), N2O 38.62 (55.05 at 1000
// K).  Densities: pyrolusite 5.03 g/cm3, bixbyite 4.50, hausmannite 4.86.
// Gases at 300 K and 1 bar: NO k 25.9 mW/m-K, viscosity 19.2 uPa s; N2O k
// 17.4 mW/m-K, viscosity 14.9 uPa s; N2O boils at 184.67 K.
const Case CASES[] = {
    {2689, "CC(MnO2)CC", RHO, 0, -1, 293, 5.03, 0.01},
    {2689, "CC(MnO2)CC", CPM, 0, -1, 298.15, 54.1 / 4.184, 0.02},
    {2689, "CC(MnO2)CC", CPM, 0, -1, 700, 72.8 / 4.184, 0.03},
    {2690, "CC(Mn2O3)CC", RHO, 0, -1, 293, 4.50, 0.01},
    {2690, "CC(Mn2O3)CC", CPM, 0, -1, 298.15, 107.7 / 4.184, 0.02},
    {2691, "CC(Mn3O4)CC", RHO, 0, -1, 293, 4.86, 0.01},
    {2691, "CC(Mn3O4)CC", CPM, 0, -1, 298.15, 139.7 / 4.184, 0.02},
    {2691, "CC(Mn3O4)CC", CPM, 0, -1, 1000, 184.0 / 4.184, 0.03},
    {9769, "CC(MoO2)CC", CPM, 0, -1, 298.15, 56.0 / 4.184, 0.02},
    {5389, "CC(MoO3)CC", CPM, 0, -1, 298.15, 75.0 / 4.184, 0.02},
    {5389, "CC(MoO3)CC", CPM, 0, -1, 800, 101.0 / 4.184, 0.03},
    {2692, "NO", CPM, 2, -1, 298.15, 29.85 / 4.184, 0.01},
    {2692, "NO", CPM, 2, -1, 1000, 33.99 / 4.184, 0.01},
    {2692, "NO", K, 2, -1, 300, 2.59e-4, 0.03},
    {2692, "NO", VIS, 2, -1, 300, 19.2e-6, 0.03},
    {2693, "CC(N2O)CC", CPM, 2, -1, 298.15, 38.62 / 4.184, 0.01},
    {2693, "CC(N2O)CC", CPM, 2, -1, 1000, 55.05 / 4.184, 0.01},
    {2693, "CC(N2O)CC", K, 2, -1, 300, 1.74e-4, 0.03},
    {2693, "CC(N2O)CC", VIS, 2, -1, 300, 14.9e-6, 0.03},
    {2693, "CC(N2O)CC", VP, 0, -1, 184.67, 760, 0.05},
    {9770, "CC(NaO2)CC", CPM, 0, -1, 298.15, 72.1 / 4.184, 0.02},
    {6199, "CC(Na2O)CC", CPM, 0, -1, 298.15, 69.1 / 4.184, 0.02},
    {6199, "CC(Na2O)CC", CPM, 0, -1, 1000, 91.0 / 4.184, 0.03},
    {9771, "CC(Na2O2)CC", CPM, 0, -1, 298.15, 89.2 / 4.184, 0.02},
};

}  // namespace

TEST(SimpleOxidesP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP11_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, K, DIF, CP, CPM, VIS, ST});
}

// Densities and surface tensions fall as the oxides warm; gas viscosities,
// vapour pressures and the heat capacities rise.  The slack of the gases'
// heat capacities takes nitric oxide's shallow minimum near 300 K (29.86
// J/mol-K at 200 K, 29.85 at 298 K).  MnO2's supplied heat capacity follows
// the quoted rise to its Neel peak at 91.4 K and starts again from the
// lattice value above it, as the source's step gives.
TEST(SimpleOxidesP11_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(ST, -1, 0.002, 1e9);
  for (int p : {VIS, VP}) oxides().expectTrend(p, 1, 0.002, 1e9);
  for (int p : {CP, CPM}) oxides().expectTrend(p, 1, 0.005, 1e9, {2689});
}

// The solid tetroxide (phase 0) conducts and diffuses less heat as it
// warms; the gases (phase 2) more.
TEST(SimpleOxidesP11_HandbookValues, ConductivitiesFallInTheSolidAndRiseInTheGases) {
  int sets = 0;
  oxides().forEachSuppliedCurve({K, DIF}, [&](const Material& m, int p, int q, int r, const BlockOfData& d) {
    ++sets;
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, q == 0, 0.001, NAN, true);
  });
  EXPECT_EQ(6, sets);
}
