// The tantalum to vanadium carbides against well-established handbook
// values: room temperature and one elevated temperature of TaC, Ta2C, TiC
// and V2C, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/CarbidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;
constexpr int HE = DefinePropNames::HEMI_TOTAL_EMISSIVITY;
constexpr int NE = DefinePropNames::NORMAL_TOTAL_EMISSIVITY;

const HandbookCheck::Family& carbides() {
  static const HandbookCheck::Family f(CarbidesTest::classNames(3, 3), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const TAC = "TaC";
const char* const TA2C = "CC(Ta2C)CC";
const char* const TIC = "TiC";
const char* const V2C = "CC(V2C)CC";

const Case CASES[] = {
    // TaC: 14.5 g/cm3, 36.7 J/mol-K at 298 K, E about 520 GPa, about
    // 6.3e-6 /K mean to 1000 C, 25 to 45 uohm-cm dense at room temperature.
    {201, TAC, RHO, 0, 0, 293, 14.5, 0.01},
    {201, TAC, CPM, 0, -1, 298, 36.7 / 4.184, 0.03},
    {201, TAC, E, 0, -1, 293, 520.0, 0.04},
    {201, TAC, MTE, 0, 1, 1273, 6.3e-6, 0.12},
    {201, TAC, RES, 0, 1, 293, 3.5e-7, 0.2},
    // Ta2C: 15.1 g/cm3, about 62 J/mol-K at 298 K.
    {202, TA2C, RHO, 0, 0, 293, 15.1, 0.01},
    {202, TA2C, CPM, 0, -1, 298, 62.0 / 4.184, 0.06},
    // TiC: 4.93 g/cm3, 7.4e-6 /K mean to 1000 C, 33.8 J/mol-K at 298 K and
    // 51.0 at 1000 K, E about 450 GPa, G about 182 GPa and v 0.19, 0.2 to
    // 0.3 W/cm-K and about 68 uohm-cm at room temperature.
    {203, TIC, RHO, 0, -1, 293, 4.93, 0.01},
    {203, TIC, MTE, 0, -1, 1273, 7.4e-6, 0.06},
    {203, TIC, CPM, 0, -1, 298, 33.8 / 4.184, 0.03},
    {203, TIC, CPM, 0, -1, 1000, 51.0 / 4.184, 0.03},
    {203, TIC, E, 0, -1, 293, 450.0, 0.04},
    {203, TIC, G, 0, -1, 293, 182.0, 0.04},
    {203, TIC, NU, 0, -1, 293, 0.19, 0.05},
    {203, TIC, K, 0, 0, 293, 0.25, 0.2},
    {203, TIC, RES, 0, 0, 293, 6.8e-7, 0.15},
    // V2C: about 5.7 g/cm3, about 57 J/mol-K at 298 K.
    {204, V2C, RHO, 0, 0, 293, 5.75, 0.02},
    {204, V2C, CPM, 0, -1, 298, 57.0 / 4.184, 0.06},
    // The sources' own: the space-agency fit of TaC runs some 6 % above
    // the 52 J/mol-K of the thermochemical tables at 1500 K.
    {201, TAC, CPM, 0, -1, 1500, 52.0 / 4.184, 0.04, Q},
};

}  // namespace

TEST(CarbidesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == HandbookCheck::Source::NONE && carbides().expectAgrees(c)) ++checked;
  EXPECT_EQ(18, checked);
}

TEST(CarbidesP03_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != HandbookCheck::Source::NONE) carbides().expectSourcesOwn(c);
}

TEST(CarbidesP03_HandbookValues, SuppliedCurvesArePositive) {
  carbides().expectNonNegative({RHO, MTE, CTE, K, DIF, CP, CPM, RES, E, G, NU, B, HE, NE});
}

// Below their melting points the carbides' densities and moduli fall with
// temperature, their heat capacities, expansions and resistivities rise;
// the metallic carbides conduct heat better as they warm while their
// diffusivity drifts down; the sprayed coatings' emissivities rise.
TEST(CarbidesP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  carbides().expectTrend(RHO, -1, 0.0005, 1e9);
  carbides().expectTrend(CP, 1, 0.002, 1e9);
  carbides().expectTrend(CPM, 1, 0.002, 1e9);
  carbides().expectTrend(DLL, 1, 0.001, 1e9);
  carbides().expectTrend(MTE, 1, 0.002, 1e9);
  carbides().expectTrend(CTE, 1, 0.002, 1e9);
  carbides().expectTrend(E, -1, 0.002, 1e9);
  carbides().expectTrend(G, -1, 0.002, 1e9);
  carbides().expectTrend(B, -1, 0.002, 1e9);
  carbides().expectTrend(RES, 1, 0.002, 1e9);
  carbides().expectTrend(K, 1, 0.002, 1e9);
  carbides().expectTrend(DIF, -1, 0.002, 1e9);
  carbides().expectTrend(HE, 1, 0.002, 1e9);
}
