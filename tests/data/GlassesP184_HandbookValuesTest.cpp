// The Schott optical glasses of zDefineGlassesP184 against well-established values of their kinds and their codes:
// the lanthanum crowns LAK9G15 (n_d 1.691, v_d 54.8, 3.53 g/cm^3) and LAKL12 (1.678, 3.32 g/cm^3), the lanthanum
// dense flints LASF35 (2.022, 5.41 g/cm^3) and LASFN9 (1.850, 4.44 g/cm^3) and the light flint LF5 (1.581, 3.22
// g/cm^3, about 0.87 W/(m-K) and 0.66 J/(g-K)); melts of 10^12 Pa-s near the annealing point; every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(184); }

// clang-format off
const Case CASES[] = {
    {10785, "Schott LAK9G15", RHO, 0, -1, 293, 3.53, 0.01},
    {10785, "Schott LAK9G15", NWL, 0, 1, 587.6, 1.691, 0.001},
    {10785, "Schott LAK9G15", E, 0, -1, 293, 108, 0.05},
    {13718, "Schott LAKL12", NWL, 0, 1, 587.6, 1.678, 0.001},
    {13718, "Schott LAKL12", RHO, 0, -1, 573, 3.30, 0.02},
    {10731, "Schott LASF35", RHO, 0, -1, 293, 5.41, 0.01},
    {10731, "Schott LASF35", NWL, 0, 1, 587.6, 2.022, 0.001},
    {10731, "Schott LASF35", NWL, 0, 3, 587.6, 2.023, 0.001},
    {13719, "Schott LASFN9", NWL, 0, 1, 587.6, 1.850, 0.001},
    {10716, "Schott LF5", NWL, 0, 1, 587.6, 1.581, 0.001},
    {10716, "Schott LF5", K, 0, -1, 293, 0.0087, 0.05},
    {10716, "Schott LF5", CP, 0, -1, 293, 0.157, 0.05},
    {10716, "Schott LF5", MTE, 0, -1, 573, 1.06e-5, 0.1},
    {10716, "Schott LF5", TR, 1, 0, 546.1, 0.998, 0.005},
};
// clang-format on

}  // namespace

TEST(GlassesP184_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP184_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT});
}

TEST(GlassesP184_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
