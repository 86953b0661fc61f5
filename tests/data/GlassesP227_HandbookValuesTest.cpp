// The Sumita glasses of zDefineGlassesP227 against well-established values: K-LaK13 to K-LaKn14 as lanthanum crowns
// (n_d 1.64 to 1.74, 3.7 to 4.5 g/cm^3, E of 90 to 125 GPa, CTE of 5.5 to 8E-06/K near room temperature), K-LaSFn1
// as a lanthanum dense flint (n_d 1.806, about 4.3 g/cm^3); the supplied transmission of K-LaK14 to K-LaSFn1 sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(227); }

// clang-format off
const Case CASES[] = {
    {14330, "Sumita K-LaSFn1", NWL, 0, 0, 587.6, 1.806, 0.002},
    {14330, "Sumita K-LaSFn1", RHO, 0, -1, 293, 4.3, 0.05},
    {14325, "Sumita K-LaK18", E, 0, -1, 293.15, 115, 0.12},
    {14328, "Sumita K-LaKn2", CTE, 0, -1, 293, 6.5e-6, 0.2},
    {14327, "Sumita K-LaKn14", RHO, 0, -1, 573, 4.2, 0.1},
    {14324, "Sumita K-LaK14", NT, 0, 1, 323, 1.6972, 0.002},
};
// clang-format on

}  // namespace

TEST(GlassesP227_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP227_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP227_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 1e-4, 400); }
