// The Sumita glasses of zDefineGlassesP228 against well-established values of lanthanum dense flints: n_d 1.77 to
// 1.84, 4.1 to 5.0 g/cm^3, E of 110 to 130 GPa, CTE of 6 to 8E-06/K near room temperature, the index rising with
// temperature; the supplied transmission of K-LaSFn3 to K-LaSFn9 sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(228); }

// clang-format off
const Case CASES[] = {
    {14331, "Sumita K-LaSFn2", NWL, 0, 0, 587.6, 1.805, 0.002},
    {14333, "Sumita K-LaSFn4", RHO, 0, -1, 293, 4.3, 0.06},
    {14336, "Sumita K-LaSFn8", E, 0, -1, 293.15, 124, 0.1},
    {14335, "Sumita K-LaSFn7", CTE, 0, -1, 293, 7.0e-6, 0.2},
    {14338, "Sumita K-LaSFn9", RHO, 0, -1, 573, 4.7, 0.08},
    {14334, "Sumita K-LaSFn6", NT, 0, 1, 323, 1.8042, 0.002},
};
// clang-format on

}  // namespace

TEST(GlassesP228_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP228_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP228_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 1e-4, 400); }
