// The Sumita glasses of zDefineGlassesP224 against well-established values of lanthanum crowns and flints: n_d 1.69
// to 1.77, 4.0 to 5.3 g/cm^3, E of 95 to 120 GPa, CTE of 5 to 7E-06/K near room temperature; every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(224); }

// clang-format off
const Case CASES[] = {
    {14301, "Sumita K-LaF2", NWL, 0, 0, 587.6, 1.744, 0.002},
    {14301, "Sumita K-LaF2", RHO, 0, -1, 293, 4.3, 0.08},
    {14302, "Sumita K-LaF3", CTE, 0, -1, 293, 7.5e-6, 0.15},
    {14303, "Sumita K-LaFK50", E, 0, -1, 293.15, 110, 0.1},
    {14305, "Sumita K-LaFK55", RHO, 0, -1, 573, 4.3, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP224_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP224_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP224_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 340);
}
