// The commercial, standard reference and soda-lime glasses of zDefineGlassesP245 against well-established values of
// their kinds: the standard glasses' melts of 10^6.6 Pa-s at their softening points and 10^12 at their annealing
// points, 2.52 g/cm^3 for SRM 710; soda-lime window and float glass of about 2.50 g/cm^3, 9E-06/K, 72 GPa, 0.010
// W/(cm-K) and 0.20 cal/(g-K) near room temperature; a crown's 71 GPa; every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(245); }

// clang-format off
const Case CASES[] = {
    {1493, "Soda lime silica (NBS SRM 710)", VISC, 1, -1, 997.15, 4.0e6, 0.2},
    {1493, "Soda lime silica (NBS SRM 710)", RHO, 0, -1, 293.15, 2.52, 0.01},
    {1495, "Lead silica (NBS SRM 711)", VISC, 1, -1, 705, 1.0e12, 0.1},
    {1496, "Borosilicate (NBS SRM 717 & 731)", VISC, 1, -1, 786, 1.0e12, 0.1},
    {1496, "Borosilicate (NBS SRM 717 & 731)", CTE, 0, -1, 293, 4.6e-6, 0.05},
    {1503, "Clear soda lime silica", RHO, 0, -1, 293, 2.50, 0.01},
    {1503, "Clear soda lime silica", MTE, 0, -1, 573, 9.0e-6, 0.06},
    {1503, "Clear soda lime silica", K, 0, -1, 293, 0.0100, 0.05},
    {1508, "Soda lime float", E, 0, -1, 293, 72.9, 0.03},
    {1508, "Soda lime float", MTE, 0, -1, 573, 8.9e-6, 0.05},
    {15368, "architectural soda lime silicate (EN 572-1)", E, 0, -1, 293, 72.0, 0.05},
    {1498, "Solex 2808X", CP, 0, -1, 293, 0.19, 0.06},
    {1485, "Pittsburgh plate 9330", K, 0, -1, 293, 0.0100, 0.05},
    {1482, "Light crown 512", E, 0, -1, 293, 71.0, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP245_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP245_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, CP, DIF, E, G, NU, B, VISC, DefinePropNames::HEMI_TOTAL_EMISSIVITY,
                               DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
}

TEST(GlassesP245_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  // The supplied fits ripple by less than 3E-03 of their values.
  glasses().expectTrend(K, 1, 3e-3, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  // Borosilicate B (1492) stiffens as it warms to its strain point, as a low-expansion borosilicate does.
  glasses().expectTrend(E, -1, 3e-3, 1e9, {1492});
  glasses().expectTrend(DefinePropNames::HEMI_TOTAL_EMISSIVITY, -1, 3e-3, 1e9);
}
