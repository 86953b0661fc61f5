// The Sumita glasses of zDefineGlassesP223 against well-established values: K-FK5 as the fluor crown FK5 (n_d 1.4875,
// 2.45 g/cm^3, E about 62 GPa), the fluorophosphate crowns of n_d 1.41 to 1.43 and about 3.6 to 3.8 g/cm^3; every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(223); }

// clang-format off
const Case CASES[] = {
    {14296, "Sumita K-FK5", NWL, 0, 0, 587.6, 1.4875, 0.001},
    {14296, "Sumita K-FK5", RHO, 0, -1, 293, 2.45, 0.01},
    {14296, "Sumita K-FK5", RHO, 0, -1, 573, 2.43, 0.01},
    {14296, "Sumita K-FK5", E, 0, -1, 293.15, 62, 0.05},
    {14294, "Sumita K-FIR98UV", NWL, 0, 0, 587.6, 1.4254, 0.002},
    {14295, "Sumita K-FIR100UV", RHO, 0, -1, 293, 3.64, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP223_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP223_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP223_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 340);
}
