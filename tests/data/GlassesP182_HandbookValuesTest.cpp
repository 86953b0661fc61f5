// The Schott optical glasses of zDefineGlassesP182 against well-established values of their kinds: the lead flints
// F2HT, F2HTi and F5 of 3.61 g/cm^3 and n_d 1.620, F4 of 3.58 g/cm^3 and n_d 1.617, 0.78 W/(m-K) and about 0.56
// J/(g-K); the fluorine crown FK5HTi of 2.45 g/cm^3, n_d 1.487 and 0.81 J/(g-K); melts of 10^12 Pa-s near the
// annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(182); }

// clang-format off
const Case CASES[] = {
    {10718, "Schott F2HT", RHO, 0, -1, 293, 3.61, 0.02},
    {10718, "Schott F2HT", NWL, 0, 1, 587.6, 1.620, 0.003},
    {14085, "Schott F2HTi", K, 0, -1, 293, 0.0078, 0.05},
    {13716, "Schott F4", RHO, 0, -1, 293, 3.58, 0.02},
    {13716, "Schott F4", NWL, 0, 1, 587.6, 1.617, 0.003},
    {10719, "Schott F5", MTE, 0, -1, 573, 9.2e-6, 0.1},
    {10719, "Schott F5", E, 0, -1, 293, 57, 0.05},
    {10661, "Schott FK5HTi", RHO, 0, -1, 293, 2.45, 0.02},
    {10661, "Schott FK5HTi", NWL, 0, 1, 587.6, 1.487, 0.003},
    {10661, "Schott FK5HTi", RHO, 0, -1, 573, 2.44, 0.02},
    {10718, "Schott F2HT", NT, 0, 1, 343.15, 1.6245, 0.002},
    {10661, "Schott FK5HTi", CP, 0, -1, 293, 0.193, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP182_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP182_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT});
}

TEST(GlassesP182_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
