// The silver alloys against well-established values: gold's 2.2 uohm-cm
// and 3.17 W/cm-K with the silver's residual resistivity and the
// Wiedemann-Franz law; the elements' specific volumes for the densities
// (liquid silver 9.33 g/cm3 at 1235 K, copper 8.00 at 1358 K); cadmium's
// Nordheim residual in silver and manganese's about 1.6 uohm-cm per at %;
// silver's mean expansion of about 19.6E-6 1/K to 230 C.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(3, 3, 30);
  return f;
}

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const Case CASES[] = {
    {15257, "Ag - 97 Au (wt %)", RHO, 0, -1, 293, 18.84, 0.01},
    {15257, "Ag - 97 Au (wt %)", RES, 0, -1, 293, 3.72e-8, 0.03},
    {15257, "Ag - 97 Au (wt %)", K, 0, 0, 300, 1.94, 0.08},
    {15258, "Ag - 99 Au (wt %)", RHO, 0, -1, 293, 19.16, 0.01},
    {15258, "Ag - 99 Au (wt %)", RES, 0, -1, 293, 2.72e-8, 0.04},
    {15258, "Ag - 99 Au (wt %)", RES, 0, -1, 1000, 9.4e-8, 0.05},
    {15258, "Ag - 99 Au (wt %)", K, 0, 0, 300, 2.6, 0.06},
    {15259, "Ag - 99.5 Au (wt %)", RHO, 0, -1, 293, 19.24, 0.01},
    {15259, "Ag - 99.5 Au (wt %)", RES, 0, -1, 293, 2.48e-8, 0.04},
    {15259, "Ag - 99.5 Au (wt %)", K, 0, 0, 300, 2.85, 0.06},
    {15259, "Ag - 99.5 Au (wt %)", MTE, 0, -1, 1000, 16.0e-6, 0.05},
    {9085, "Ag - 20 Cd (wt %)", RES, 0, -1, 293, 6.7e-8, 0.15},
    {17507, "Ag - 28 Cu (wt %)", RHO, 1, -1, 1300, 8.9, 0.03},
    {17507, "Ag - 28 Cu (wt %)", ST, 1, -1, 1200, 0.98, 0.05},
    {17508, "Ag - 37 Cu (wt %)", RHO, 1, -1, 1400, 8.69, 0.03},
    {9107, "Ag - 1 Mn (wt %)", RES, 0, -1, 293, 4.7e-8, 0.05},
    {9108, "Ag - 2 Mn (wt %)", RES, 0, -1, 293, 7.8e-8, 0.08},
    {9098, "Ag - 5 Pb (wt %)", RHO, 0, -1, 293, 10.53, 0.01},
    {9098, "Ag - 5 Pb (wt %)", MTE, 0, -1, 500, 19.5e-6, 0.06},
};

}  // namespace

TEST(PreciousMetalAlloysP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities and surface tensions fall, the expansion coefficients, the
// resistivities and the vapour pressures rise, nothing goes below zero.
TEST(PreciousMetalAlloysP03_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, RES, ST});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  alloys().expectTrend(ST, -1, 1e-4, 2000);
  for (int p : {MTE, CTE, RES, (int)DefinePropNames::VAPOR_PRESSURE}) alloys().expectTrend(p, +1, 1e-3, 2000);
}
