// Iron, gallium and gadolinium oxides (zDefineSimpleOxidesP06) against
// well-established handbook values: room temperature and one elevated
// temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SimpleOxidesP04_HandbookSupport.h"
#include "data/SimpleOxidesP06_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SimpleOxidesP06;

constexpr int CPM = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& oxides() { return SimpleOxidesHandbook::family(6, 20); }

const char* const FE2O3 = "CC(Fe2O3)CC (hematite)";
const char* const FE3O4 = "CC(Fe3O4)CC (magnetite)";
const char* const GA = "CC(Ga2O3)CC";
const char* const GD = "CC(Gd2O3)CC";

// Hematite 5.26 g/cm3, 103.9 J/mol-K at 298 K (quoted), about 0.12-0.15
// W/cm-K at room temperature; magnetite 5.18 g/cm3, 150.6 J/mol-K at 298 K,
// 200 J/mol-K near 800 K; beta Ga2O3 5.88 g/cm3, 92.1 J/mol-K at 298 K;
// cubic Gd2O3 7.41 g/cm3, 105.5 J/mol-K at 298 K.
const Case CASES[] = {
    {HEMATITE, FE2O3, RHO, 0, -1, 293, 5.26, 0.01},
    {HEMATITE, FE2O3, CPM, 0, -1, 298, 103.9 / 4.184, 0.03},
    {HEMATITE, FE2O3, K, 0, 0, 300, 0.13, 0.15},
    {MAGNETITE, FE3O4, RHO, 0, -1, 293, 5.18, 0.01},
    {MAGNETITE, FE3O4, CPM, 0, -1, 298, 150.6 / 4.184, 0.03},
    {MAGNETITE, FE3O4, CPM, 0, -1, 800, 240.0 / 4.184, 0.05},
    {GA2O3, GA, RHO, 0, -1, 293, 5.88, 0.01},
    {GA2O3, GA, CPM, 0, 0, 298, 92.1 / 4.184, 0.03},
    {GD2O3, GD, RHO, 0, -1, 293, 7.41, 0.01},
    {GD2O3, GD, CPM, 0, -1, 298, 105.5 / 4.184, 0.03},
};

}  // namespace

TEST(SimpleOxidesP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, SimpleOxidesHandbook::expectAgree(oxides(), CASES));
}

TEST(SimpleOxidesP06_HandbookValues, SuppliedCurvesHaveTheirSign) {
  oxides().expectNonNegative({RHO, MTE, K, DIF, CP, CPM, E, G, NU, B});
  int seebeck = 0;
  oxides().forEachSuppliedCurve({DefinePropNames::SEEBECK_COEFF}, [&](const Material& m, int p, int, int, const BlockOfData& d) {
    for (double x = d.getTemperature(0); x <= d.getTemperature(1); x += 10) EXPECT_LT(DataChecker::value(d, p, x), 0.0) << m.getFullName().text();
    ++seebeck;
  });
  EXPECT_EQ(13, seebeck);  // both undoped sets and eleven of the series
}

// Densities and moduli fall with temperature; heat capacities rise except
// at the transformations of the oxides' notes (hematite's quoted curve and
// magnetite's peaks), and conductivities of the dense oxides fall above
// their low-temperature peaks.
TEST(SimpleOxidesP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  oxides().expectTrend(RHO, -1, 0.0005, 1e9);
  oxides().expectTrend(E, -1, 0.002, 1e9);
  oxides().expectTrend(G, -1, 0.002, 1e9);
  oxides().expectTrend(B, -1, 0.002, 1e9);
  oxides().expectTrend(CP, 1, 0.002, 1e9, {HEMATITE, MAGNETITE, DOPED});
  oxides().expectTrend(CPM, 1, 0.002, 1e9, {MAGNETITE, DOPED});
  oxides().expectTrend(CP, 1, 0.002, 850, {HEMATITE});
  oxides().expectTrend(CPM, 1, 0.002, 850);
  oxides().expectTrend(K, -1, 0.002, 1e9, {MAGNETITE, DOPED, GA2O3});
  oxides().expectTrend(DIF, -1, 0.002, 1e9);
}
