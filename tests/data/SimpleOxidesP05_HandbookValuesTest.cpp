// Cerium to iron(II) oxides (zDefineSimpleOxidesP05) against well-established
// handbook values: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesP05_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SimpleOxidesP05;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(5, 40); }

// Densities at room temperature (X-ray or dense-body values): CeO2 7.215,
// CmO2 11.92, CoO 6.44, Co3O4 6.11, CrO2 4.89, Cr2O3 5.22, Cu2O 6.00,
// Dy2O3 7.81, Er2O3 8.64, Eu2O3 (cubic) 7.42, FeO 5.745 g/cm3.  Heat
// capacities (J/mol-K) at 298 K and 1000 K: CeO2 61.6 and 75.7, CoO 55.2
// and 59.1, Cr2O3 118.7 and 125 (its quoted set), Cu2O 63.6 and 81.2,
// Er2O3 108.5 and 126.4, FeO 50 (wustite) and 58.7; Ce2O3 114.6 at 298 K.
// Dense ceria conducts about 0.12 W/cm-K at room temperature, its shear
// modulus about 65 GPa.
const Case CASES[] = {
    {CEO2, "CC(CeO2)CC", RHO, 0, -1, 293, 7.215, 0.01},
    {CMO2, "CC(CmO2)CC", RHO, 0, -1, 293, 11.92, 0.01},
    {COO, "CoO", RHO, 0, -1, 293, 6.44, 0.01},
    {CO3O4, "CC(Co3O4)CC", RHO, 0, -1, 293, 6.11, 0.01},
    {CRO2, "CC(CrO2)CC", RHO, 0, -1, 293, 4.89, 0.01},
    {CR2O3, "CC(Cr2O3)CC", RHO, 0, -1, 293, 5.22, 0.01},
    {CU2O, "CC(Cu2O)CC", RHO, 0, -1, 293, 6.00, 0.01},
    {DY2O3, "CC(Dy2O3)CC", RHO, 0, -1, 293, 7.81, 0.01},
    {ER2O3, "CC(Er2O3)CC", RHO, 0, -1, 293, 8.64, 0.01},
    {EU2O3, "CC(Eu2O3)CC", RHO, 0, -1, 293, 7.42, 0.01},
    {FEO, "FeO", RHO, 0, -1, 293, 5.745, 0.01},
    {CEO2, "CC(CeO2)CC", CPM, 0, -1, 298, 61.6 / 4.184, 0.02},
    {CEO2, "CC(CeO2)CC", CPM, 0, -1, 1000, 75.7 / 4.184, 0.02},
    {CE2O3, "CC(Ce2O3)CC", CPM, 0, 0, 298, 114.6 / 4.184, 0.03},
    {COO, "CoO", CPM, 0, -1, 298, 55.2 / 4.184, 0.02},
    {COO, "CoO", CPM, 0, -1, 1000, 59.1 / 4.184, 0.03},
    {CR2O3, "CC(Cr2O3)CC", CPM, 0, -1, 298, 118.7 / 4.184, 0.03},
    {CR2O3, "CC(Cr2O3)CC", CPM, 0, -1, 1000, 125.0 / 4.184, 0.03},
    {CU2O, "CC(Cu2O)CC", CPM, 0, -1, 298, 63.6 / 4.184, 0.02},
    {CU2O, "CC(Cu2O)CC", CPM, 0, -1, 1000, 81.2 / 4.184, 0.02},
    {ER2O3, "CC(Er2O3)CC", CPM, 0, -1, 298, 108.5 / 4.184, 0.02},
    {ER2O3, "CC(Er2O3)CC", CPM, 0, -1, 1000, 126.4 / 4.184, 0.03},
    {FEO, "FeO", CPM, 0, -1, 298, 50.0 / 4.184, 0.05},
    {FEO, "FeO", CPM, 0, -1, 1000, 58.7 / 4.184, 0.03},
    {CEO2, "CC(CeO2)CC", K, 0, -1, 300, 0.12, 0.15},
    {CEO2, "CC(CeO2)CC", G, 0, -1, 293, 65, 0.05},
};

}  // namespace

TEST(SimpleOxidesP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(26, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP05_HandbookValues, SuppliedCurvesArePositive) {
  oxides().expectNonNegative({RHO, K, DIF, CP, CPM, E, G, B, DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
}

// Densities and moduli fall with temperature, heat capacities rise.
// Cuprous oxide contracts on heating below about 270 K, as its quoted
// expansion says, so its density first rises; chromium sesquioxide's and
// cupric oxide's heat capacities peak at their magnetic transformations,
// and so do the sets worked out from them.
TEST(SimpleOxidesP05_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9, {CU2O});
  oxides().expectTrend(E, -1, 0.002, 1e9);
  oxides().expectTrend(G, -1, 0.002, 1e9);
  oxides().expectTrend(B, -1, 0.002, 1e9);
  oxides().expectTrend(CP, 1, 0.002, 1e9, {CR2O3, CUO});
  oxides().expectTrend(CPM, 1, 0.002, 1e9, {CR2O3, CUO});
  oxides().expectTrend(K, -1, 0.002, 1e9, {CR2O3});
  oxides().expectTrend(DIF, -1, 0.002, 1e9);
  oxides().expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, -1, 0.002, 1e9);
}
