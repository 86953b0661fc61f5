// The tin-rich gold-tin alloys and the gold-silver-copper melts against
// well-established values: room-temperature densities by the specific
// volumes of gold (19.32 g/cm3) and tin (7.29); the melts' resistivities
// between the 1966 thesis's 70 and 95 at % tin melts (65.2 and 57.3
// uohm-cm at 800 K) and toward liquid tin's 48 near its melting point; the
// ternary melts' densities by the molar volumes of liquid gold (17.36
// g/cm3 at 1336 K), silver (9.33 at 1235 K) and copper (8.00 at 1356 K),
// their surface tensions below copper's 1.30 N/m, silver lowering them.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysP07_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace PreciousMetalAlloysTest;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = ownHandbookFamily(9, 24);
  return f;
}

constexpr int ST = DefinePropNames::SURFACE_TENSION;

// The density of gold with `tin` at % tin.
double goldTin(double tin) {
  const double* w = ElementTest::atomicWeights();
  return mixtureDensity({{19.32, (100 - tin) * w[78]}, {7.29, tin * w[49]}});
}

double melt(double gold, double silver, double copper, double T) {
  return goldSilverCopperMelt(gold, silver, copper, T);
}

const Case CASES[] = {
    {9614, "Au - 70 Sn (at %)", RHO, 0, -1, 293, goldTin(70), 0.01},
    {9621, "Au - 84 Sn (at %)", RHO, 0, -1, 293, goldTin(84), 0.01},
    {9628, "Au - 95 Sn (at %)", RHO, 0, -1, 293, goldTin(95), 0.01},
    {9618, "Au - 78 Sn (at %)", RES, 1, -1, 800, 62.6e-8, 0.03},
    {9623, "Au - 87 Sn (at %)", RES, 1, -1, 800, 59.8e-8, 0.03},
    {9627, "Au - 93 Sn (at %)", RES, 1, -1, 800, 57.9e-8, 0.03},
    {9627, "Au - 93 Sn (at %)", RES, 1, -1, 500, 50e-8, 0.06},
    {16478, "4 Au - 3 Ag - 93 Cu (at %)", RHO, 1, -1, 1333, melt(4.2, 2.8, 93, 1333), 0.02},
    {16479, "4 Au - 10 Ag - 86 Cu (at %)", RHO, 1, -1, 1300, melt(4, 10, 86, 1300), 0.01},
    {16482, "10 Au - 25 Ag - 65 Cu (at %)", RHO, 1, -1, 1383, melt(10, 25, 65, 1383), 0.01},
    {16485, "17 Au - 42 Ag - 41 Cu (at %)", RHO, 1, -1, 1082, melt(16.86, 42.14, 41, 1082), 0.01},
    {16481, "8 Au - 6 Ag - 86 Cu (at %)", ST, 1, -1, 1300, 1.15, 0.06},
    {16485, "17 Au - 42 Ag - 41 Cu (at %)", ST, 1, -1, 1383, 0.95, 0.06},
};

}  // namespace

TEST(PreciousMetalAlloysP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  expectHandbookCases(alloys(), CASES);
}

// Densities and surface tensions fall with temperature, the expansion
// coefficients rise; the gold-tin melts' resistivities rise from their
// first temperature (within the 2 % of the thesis's 70 % melt's dip);
// nothing goes below zero (the linear expansion is zero at T0, which the
// class's own test holds).
TEST(PreciousMetalAlloysP09_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, RES, ST});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  alloys().expectTrend(ST, -1, 1e-4, 2000);
  for (int p : {MTE, CTE}) alloys().expectTrend(p, +1, 1e-4, 2000);
  alloys().expectTrend(RES, +1, 2e-2, 2000);
}
