// The Sumita glasses of zDefineGlassesP231 against well-established values: K-PG325 and K-PG375 as glasses of very
// low Tg (CTE of 1.4 to 1.7E-05/K near room temperature), K-PMK30 and K-PMK155 as phosphate crowns (n_d 1.53 and
// 1.56, CTE about 1E-05/K), K-PSFn1 and K-PSFn2 as phosphate dense flints (n_d 1.91 and 2.00, 5 to 5.5 g/cm^3);
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(231); }

// clang-format off
const Case CASES[] = {
    {14355, "Sumita K-PG325", CTE, 0, -1, 293, 1.6e-5, 0.1},
    {14356, "Sumita K-PG375", CTE, 0, -1, 293, 1.4e-5, 0.1},
    {14357, "Sumita K-PMK30", NWL, 0, 0, 587.6, 1.525, 0.001},
    {14358, "Sumita K-PMK155", RHO, 0, -1, 573, 2.7, 0.05},
    {14359, "Sumita K-PSFn1", NWL, 0, 0, 587.6, 1.907, 0.001},
    {14360, "Sumita K-PSFn2", RHO, 0, -1, 293, 5.4, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP231_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP231_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP231_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 3e-4, 400);
}
