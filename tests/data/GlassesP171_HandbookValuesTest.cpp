// The Schott solder and passivation glasses of zDefineGlassesP171 against well-established values of their kinds:
// vitreous lead-borate solder glasses of about 5.7 g/cm^3 and 9E-06/K, composite solder glasses of 4 to 4.8 g/cm^3,
// silicon-matching passivation glasses of 3.5 to 5E-06/K; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(171); }

// clang-format off
const Case CASES[] = {
    {14709, "Schott G 017-695", RHO, 0, -1, 293, 5.7, 0.05},
    {14709, "Schott G 017-695", MTE, 0, -1, 573, 9e-6, 0.1},
    {14707, "Schott G 017-340", RHO, 0, -1, 523, 4.8, 0.02},
    {14704, "Schott G 017-339", RHO, 0, -1, 293, 4.0, 0.05},
    {14703, "Schott G 017-002", MTE, 0, -1, 293, 3.6e-6, 0.1},
    {14720, "Schott G 017-057", MTE, 0, -1, 573, 4.5e-6, 0.1},
    {14722, "Schott G 017-953", MTE, 0, -1, 573, 3.0e-6, 0.1},
    {14731, "Schott G 018-088", DLL, 0, -1, 573, 4.9e-6 * 280, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP171_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP171_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, MTE, CTE}); }

TEST(GlassesP171_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
}
