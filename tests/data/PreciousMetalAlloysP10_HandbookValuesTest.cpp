// The gold-silver-copper melts and the lanthanum-iron alloy against
// well-established values: the melts' densities by the molar volumes of
// liquid gold (17.36 g/cm3 at 1336 K), silver (9.33 at 1235 K) and copper
// (8.00 at 1356 K), their surface tensions between silver's (0.90 N/m)
// and copper's (1.30); lanthanum's 6.15 g/cm3, 0.134 W/cm-K and 0.195
// J/g-K at room temperature, its fcc phase's 34 J/mol-K near 1100 K and
// its melt's 34.3 J/mol-K.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(10, 26);
  return f;
}

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr long LA_FE = 18563;
constexpr double LA_FE_MW = 0.988 * 138.905 + 0.012 * 55.845;

double melt(double gold, double silver, double copper, double T) {
  return goldSilverCopperMelt(gold, silver, copper, T);
}

const Case CASES[] = {
    {16486, "20 Au - 50 Ag - 30 Cu (at %)", RHO, 1, -1, 1131, melt(20, 50, 30, 1131), 0.015},
    {16487, "21 Au - 14 Ag - 65 Cu (at %)", RHO, 1, -1, 1300, melt(21, 14, 65, 1300), 0.01},
    {16490, "26 Au - 66 Ag - 8 Cu (at %)", RHO, 1, -1, 1383, melt(26.43, 66.07, 7.5, 1383), 0.01},
    {16496, "56 Au - 37 Ag - 7 Cu (at %)", RHO, 1, -1, 1307, melt(55.5, 37, 7.5, 1307), 0.01},
    {16486, "20 Au - 50 Ag - 30 Cu (at %)", ST, 1, -1, 1250, 0.98, 0.06},
    {16487, "21 Au - 14 Ag - 65 Cu (at %)", ST, 1, -1, 1250, 1.11, 0.08},
    {16490, "26 Au - 66 Ag - 8 Cu (at %)", ST, 1, -1, 1300, 0.93, 0.06},
    {LA_FE, "La - 1.2 Fe (at %)", RHO, 0, -1, 293, 6.15, 0.01},
    {LA_FE, "La - 1.2 Fe (at %)", K, 0, -1, 300, 0.134, 0.05},
    {LA_FE, "La - 1.2 Fe (at %)", CP, 0, -1, 298, 0.195 / 4.184, 0.04},
    {LA_FE, "La - 1.2 Fe (at %)", CP, 0, -1, 1100, 34.0 / 4.184 / LA_FE_MW, 0.05},
    {LA_FE, "La - 1.2 Fe (at %)", CP, 1, -1, 1300, 34.3 / 4.184 / LA_FE_MW, 0.03},
    {LA_FE, "La - 1.2 Fe (at %)", DIF, 0, -1, 300, 0.134 / (6.15 * 0.195), 0.06},
};

}  // namespace

TEST(PreciousMetalAlloysP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Densities and surface tensions fall with temperature, expansion
// coefficients, conductivities and specific heats rise (the lanthanum
// alloy's mean coefficient follows its quoted density, which rises where
// the phases change); nothing goes below zero but that mean coefficient
// just above 523 K, where the quoted density rises by 0.4 % and the
// linear expansion falls back below its 293 K length.
TEST(PreciousMetalAlloysP10_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, CTE, K, CP, DIF, ST});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  alloys().expectTrend(ST, -1, 1e-4, 2000);
  alloys().expectTrend(MTE, +1, 1e-4, 2000, {LA_FE});
  for (int p : {CTE, K, CP}) alloys().expectTrend(p, +1, 1e-4, 2000);
}
