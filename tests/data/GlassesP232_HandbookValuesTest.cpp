// The Sumita glasses of zDefineGlassesP232 against well-established values: K-PSFn185 to K-PSFn214P as phosphate
// dense flints (n_d 1.85 to 2.14, CTE about 1E-05/K), K-PSK100 to K-PSK300 as phosphate crowns of low
// Tg (n_d 1.59 to 1.61, about 3.3 to 3.6 g/cm^3, CTE of 1.2 to 1.4E-05/K); every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(232); }

// clang-format off
const Case CASES[] = {
    {14413, "Sumita K-PSFn185", NWL, 0, 0, 587.6, 1.851, 0.001},
    {14362, "Sumita K-PSFn202", NWL, 0, 0, 587.6, 2.020, 0.001},
    {14363, "Sumita K-PSFn214P", NWL, 0, 0, 587.6, 2.144, 0.001},
    {14364, "Sumita K-PSK100", CTE, 0, -1, 293, 1.3e-5, 0.1},
    {14366, "Sumita K-PSK300", RHO, 0, -1, 573, 3.5, 0.1},
    {17340, "Sumita K-PSFn166", NWL, 0, 0, 587.6, 1.663, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP232_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 6); }

TEST(GlassesP232_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP232_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 3e-4, 400);
}
