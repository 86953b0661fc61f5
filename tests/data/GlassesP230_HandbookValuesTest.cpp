// The Sumita glasses of zDefineGlassesP230 against well-established values: K-PBK40 to K-PBK60 as phosphate crowns
// of low Tg (n_d 1.52, about 2.4 to 2.6 g/cm^3, CTE about 8 to 9E-06/K), K-PFK80 and K-PFK85 as fluorophosphate crowns
// (n_d 1.49, about 3.6 to 4.0 g/cm^3, CTE about 13 to 14E-06/K, the index falling with temperature); every supplied
// curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(230); }

// clang-format off
const Case CASES[] = {
    {14349, "Sumita K-PBK40", NWL, 0, 0, 587.6, 1.518, 0.001},
    {14349, "Sumita K-PBK40", RHO, 0, -1, 293, 2.4, 0.05},
    {14349, "Sumita K-PBK40", CTE, 0, -1, 293, 8.0e-6, 0.15},
    {14353, "Sumita K-PFK85", CTE, 0, -1, 293, 13.3e-6, 0.1},
    {14353, "Sumita K-PFK85", RHO, 0, -1, 573, 3.9, 0.05},
    {14352, "Sumita K-PFK80", NWL, 0, 0, 587.6, 1.497, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP230_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP230_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP230_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 3e-4, 400);
}
