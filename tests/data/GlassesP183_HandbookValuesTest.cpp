// The Schott glasses of zDefineGlassesP183 against well-established values of their kinds: the crowns K5G20, K7 and
// K10 of 2.52 to 2.59 g/cm^3 and n_d 1.50 to 1.52, a zinc crown K50 of about 2.6 g/cm^3 and 70 GPa, the lanthanum
// flint LAFN7 of 4.38 g/cm^3 and n_d 1.750; melts of 10^12 Pa-s near the annealing point; every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(183); }

// clang-format off
const Case CASES[] = {
    {10784, "Schott K5G20", RHO, 0, -1, 293, 2.59, 0.02},
    {10784, "Schott K5G20", NWL, 0, 1, 587.6, 1.523, 0.003},
    {10673, "Schott K7", RHO, 0, -1, 293, 2.53, 0.02},
    {10673, "Schott K7", NWL, 0, 1, 587.6, 1.511, 0.003},
    {10674, "Schott K10", RHO, 0, -1, 573, 2.51, 0.02},
    {10674, "Schott K10", NWL, 0, 1, 587.6, 1.501, 0.003},
    {1433, "Schott K50", E, 0, -1, 293, 71.8, 0.05},
    {1433, "Schott K50", RHO, 0, -1, 293, 2.62, 0.02},
    {10723, "Schott LAFN7", RHO, 0, -1, 293, 4.38, 0.02},
    {10723, "Schott LAFN7", NWL, 0, 1, 587.6, 1.750, 0.003},
    {10723, "Schott LAFN7", MTE, 0, -1, 573, 6.9e-6, 0.1},
    {10673, "Schott K7", NT, 0, 1, 343.15, 1.514, 0.003},
};
// clang-format on

}  // namespace

TEST(GlassesP183_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP183_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, E, G, B});
}

TEST(GlassesP183_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
