// The Schott technical glasses of zDefineGlassesP174 against well-established values of their kinds: photochromic
// crowns of 2.4 g/cm^3, white crowns of 2.55 g/cm^3 and n_d 1.523, a dense barium glass of about 4.6 g/cm^3, graded
// high-silica sealing glasses of 2.15 to 2.2 g/cm^3, aluminosilicate and borosilicate sealing glasses of 2.6 and
// 2.3 g/cm^3; melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(174); }

// clang-format off
const Case CASES[] = {
    {14776, "Schott 8158", RHO, 0, -1, 293, 2.38, 0.01},
    {14780, "Schott 8211", RHO, 0, -1, 573, 2.4, 0.02},
    {14803, "Schott 8214", RHO, 0, -1, 293, 2.55, 0.02},
    {14803, "Schott 8214", NWL, 0, 0, 587.6, 1.523, 0.001},
    {14775, "Schott 8218", RHO, 0, -1, 293, 4.6, 0.05},
    {10647, "Schott 8228", RHO, 0, -1, 293, 2.16, 0.02},
    {10649, "Schott 8230", MTE, 0, -1, 573, 2.7e-6, 0.05},
    {14755, "Schott 8240", E, 0, -1, 293, 83, 0.05},
    {14755, "Schott 8240", RHO, 0, -1, 293, 2.6, 0.03},
    {14732, "Schott 8245", RHO, 0, -1, 293, 2.31, 0.02},
    {14732, "Schott 8245", K, 0, -1, 293.15, 0.012, 0.1},
    {14732, "Schott 8245", G, 0, -1, 293.15, 27.9, 0.01},
    {14757, "Schott 8242", VISC, 1, -1, 753, 1e12, 0.01},
    {14780, "Schott 8211", VISC, 1, -1, 818, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP174_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP174_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, VISC, NWL, TR});
}

TEST(GlassesP174_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 440);
}
