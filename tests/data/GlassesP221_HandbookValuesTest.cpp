// The Sumita glasses of zDefineGlassesP221 against well-established values: K-BK7 as the borosilicate crown BK7 (n_d
// 1.5168, 2.51 g/cm^3, E about 82 GPa, CTE about 7.1E-06/K near room temperature, its index rising by about 2E-06/K),
// K-BaF8 as the barium flint BaF8 (n_d 1.6237); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(221); }

// clang-format off
const Case CASES[] = {
    {14285, "Sumita K-BK7", NWL, 0, 0, 587.6, 1.5168, 0.0005},
    {14285, "Sumita K-BK7", RHO, 0, -1, 293, 2.51, 0.01},
    {14285, "Sumita K-BK7", RHO, 0, -1, 573, 2.49, 0.01},
    {14285, "Sumita K-BK7", E, 0, -1, 293.15, 82, 0.05},
    {14285, "Sumita K-BK7", CTE, 0, -1, 293, 7.1e-6, 0.05},
    {14285, "Sumita K-BK7", NT, 0, 1, 323, 1.5164, 0.0005},
    {14278, "Sumita K-BaF8", NWL, 0, 0, 587.6, 1.6237, 0.0005},
};
// clang-format on

}  // namespace

TEST(GlassesP221_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP221_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP221_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 400);
}
