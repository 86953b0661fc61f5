// The silver-platinum, silver-tin, gold-chromium and gold-copper alloys
// against well-established values: densities by the elements' specific
// volumes (gold 19.32, copper 8.96, chromium 7.19 g/cm3), the melts' by
// liquid gold (17.36 at 1337 K) and copper (8.00 at 1358 K); silver-tin
// melts of 1 to 3 mPa-s at 1000 K; gold's 2.2 uohm-cm with the copper's
// residual resistivity (about 45 uohm-cm x (1 - x) when disordered) and the
// Wiedemann-Franz law for the conductivity.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PreciousMetalAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f = PreciousMetalAlloysTest::handbookFamily(5, 5, 35);
  return f;
}

constexpr int VISC = DefinePropNames::VISCOSITY;

const Case CASES[] = {
    {9112, "Ag - 1 Pt (wt %)", RHO, 0, -1, 293, 10.56, 0.01},
    {9112, "Ag - 1 Pt (wt %)", RES, 0, -1, 293, 2.2e-8, 0.05},
    {9115, "Ag - 4 Pt (wt %)", RES, 0, -1, 293, 4.1e-8, 0.1},
    {17377, "Ag - 44.6 Sn (at %)", VISC, 1, -1, 1000, 2.0e-3, 0.2},
    {17380, "Ag - 68 Sn (at %)", VISC, 1, -1, 1000, 1.4e-3, 0.2},
    {18491, "Au - 1.6 Cr (wt %)", RHO, 0, -1, 293, 18.81, 0.01},
    {18493, "Au - 2 Cr (wt %)", RES, 0, 1, 293, 28e-8, 0.1},
    {15311, "Au - 0.5 Cu (wt %)", RHO, 0, -1, 293, 19.21, 0.01},
    {15311, "Au - 0.5 Cu (wt %)", RES, 0, -1, 293, 3.0e-8, 0.05},
    {15311, "Au - 0.5 Cu (wt %)", K, 0, 0, 300, 2.5, 0.08},
    {9078, "Au - 10 Cu (wt %)", RHO, 0, -1, 293, 17.32, 0.01},
    {9078, "Au - 10 Cu (wt %)", RES, 1, 0, 293, 10.9e-8, 0.06},
    {15316, "Au - 20 Cu (wt %)", RES, 0, -1, 293, 13.8e-8, 0.08},
    {15316, "Au - 20 Cu (wt %)", K, 0, 0, 300, 0.55, 0.12},
    {15317, "Au - 25 Cu (wt %)", RHO, 1, -1, 1300, 13.56, 0.02},
    {15323, "Au - 55 Cu (wt %)", RES, 0, -1, 293, 10.3e-8, 0.08},
};

}  // namespace

TEST(PreciousMetalAlloysP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  PreciousMetalAlloysTest::expectHandbookCases(alloys(), CASES);
}

// Densities and viscosities fall, the expansion coefficients and the
// resistivities rise, nothing goes below zero.  The 59.3 % tin melt's
// coefficients follow its quoted density, whose curvature makes them fall.
TEST(PreciousMetalAlloysP05_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  alloys().expectNonNegative({RHO, MTE, CTE, K, RES, VISC});
  alloys().expectTrend(RHO, -1, 1e-4, 2000);
  alloys().expectTrend(VISC, -1, 1e-3, 2000);
  for (int p : {MTE, CTE}) alloys().expectTrend(p, +1, 1e-3, 2000, {1749});
  alloys().expectTrend(RES, +1, 1e-3, 2000);
}
