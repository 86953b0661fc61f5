// The Sumita glasses of zDefineGlassesP229 against well-established values of lanthanum dense flints: n_d 1.79 to
// 1.91, 4.5 to 5.5 g/cm^3, E of 110 to 135 GPa, CTE of 6 to 8E-06/K near room temperature, the index rising with
// temperature; K-LaSKn1 as a lanthanum dense crown (n_d 1.755); the supplied transmission of K-LaSFn14 to K-LaSKn1
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(229); }

// clang-format off
const Case CASES[] = {
    {14346, "Sumita K-LaSKn1", NWL, 0, 0, 587.6, 1.755, 0.002},
    {14345, "Sumita K-LaSFn23", NWL, 0, 0, 587.6, 1.911, 0.002},
    {14339, "Sumita K-LaSFn10", E, 0, -1, 293.15, 125, 0.1},
    {14342, "Sumita K-LaSFn17", RHO, 0, -1, 293, 5.2, 0.1},
    {14341, "Sumita K-LaSFn16", CTE, 0, -1, 293, 7.0e-6, 0.2},
    {14344, "Sumita K-LaSFn22", RHO, 0, -1, 573, 5.2, 0.1},
    {14343, "Sumita K-LaSFn21", NT, 0, 1, 323, 1.8502, 0.002},
};
// clang-format on

}  // namespace

TEST(GlassesP229_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP229_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({TR}); }

TEST(GlassesP229_HandbookValues, SuppliedCurvesRunTheRightWay) { glasses().expectTrend(TR, 1, 1e-4, 400); }
