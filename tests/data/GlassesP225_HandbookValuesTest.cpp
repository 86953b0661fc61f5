// The Sumita glasses of zDefineGlassesP225 against well-established values: K-LaFK60 to K-LaFK65 as dense
// fluorophosphate-type crowns (CTE of 1.0 to 1.2E-05/K near room temperature, index falling with temperature at the
// blue lines), K-LaFn1 to K-LaFn9 as lanthanum flints (n_d 1.69 to 1.76, 3.9 to 4.3 g/cm^3, E of 90 to 115 GPa, CTE
// of 5 to 8E-06/K); every supplied curve, the transmission of K-LaFK63 to K-LaFn9, sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(225); }

// clang-format off
const Case CASES[] = {
    {14307, "Sumita K-LaFK60", CTE, 0, -1, 293, 1.06e-5, 0.1},
    {14307, "Sumita K-LaFK60", RHO, 0, -1, 573, 4.25, 0.03},
    {14312, "Sumita K-LaFn3", NWL, 0, 0, 587.6, 1.700, 0.002},
    {14312, "Sumita K-LaFn3", NT, 0, 1, 323, 1.7002, 0.001},
    {14310, "Sumita K-LaFn1", RHO, 0, -1, 293, 3.9, 0.05},
    {14313, "Sumita K-LaFn5", E, 0, -1, 293.15, 110, 0.1},
    {14314, "Sumita K-LaFn9", CTE, 0, -1, 293, 8.5e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP225_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP225_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP225_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 1e-4, 400); }
