// The Sumita glasses of zDefineGlassesP226 against well-established values: K-LaK6 to K-LaK12 as lanthanum crowns
// (n_d 1.64 to 1.72, 3.5 to 4.3 g/cm^3, E of 85 to 120 GPa, CTE of 5.5 to 7E-06/K near room temperature, the index
// rising with temperature), K-LaFn11 as a lanthanum flint (n_d 1.720); the supplied transmission of K-LaK6 to K-LaK12
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(226); }

// clang-format off
const Case CASES[] = {
    {14315, "Sumita K-LaFn11", NWL, 0, 0, 587.6, 1.720, 0.002},
    {14316, "Sumita K-LaK6", RHO, 0, -1, 293, 3.6, 0.05},
    {14318, "Sumita K-LaK8", E, 0, -1, 293.15, 115, 0.1},
    {14321, "Sumita K-LaK11", CTE, 0, -1, 293, 6.5e-6, 0.15},
    {14322, "Sumita K-LaK12", RHO, 0, -1, 573, 3.9, 0.08},
    {14320, "Sumita K-LaK10", NT, 0, 1, 323, 1.7202, 0.002},
};
// clang-format on

}  // namespace

TEST(GlassesP226_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP226_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP226_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 1e-4, 400); }
