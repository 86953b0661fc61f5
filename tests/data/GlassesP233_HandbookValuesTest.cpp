// The Sumita glasses of zDefineGlassesP233 against well-established values: K-PSK500 and K-PSKn2 as phosphate crowns
// (n_d 1.55 and 1.62, CTE of 1.0 to 1.25E-05/K, K-PSKn2 about 3.7 g/cm^3), K-SFLD1 to K-SFLD6 as lead-free dense
// flints of the codes of the classic dense flints (n_d 1.65 to 1.81, 2.7 to 3.4 g/cm^3, CTE of 7 to 9.5E-06/K); every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(233); }

// clang-format off
const Case CASES[] = {
    {14369, "Sumita K-PSKn2", RHO, 0, -1, 293, 3.67, 0.02},
    {14370, "Sumita K-SFLD1", NWL, 0, 0, 587.6, 1.717, 0.001},
    {14370, "Sumita K-SFLD1", RHO, 0, -1, 293, 3.03, 0.03},
    {14374, "Sumita K-SFLD6", RHO, 0, -1, 573, 3.34, 0.03},
    {14374, "Sumita K-SFLD6", CTE, 0, -1, 293, 9.0e-6, 0.1},
    {14371, "Sumita K-SFLD2", CTE, 0, -1, 293, 7.0e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP233_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP233_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP233_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 3e-4, 400);
}
