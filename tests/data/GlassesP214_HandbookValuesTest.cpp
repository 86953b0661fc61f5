// The Schott optical glasses of zDefineGlassesP214 against well-established values of the classic dense flints:
// SF11 (n_d 1.7847, 4.74 g/cm^3), SF14 (1.7618, 4.54 g/cm^3), SF15 (1.6989, 4.06 g/cm^3), SF56A (1.7847,
// 4.92 g/cm^3) and SF57 (1.8467, 5.51 g/cm^3, E about 54 GPa); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(214); }

// clang-format off
const Case CASES[] = {
    {10773, "Schott SF11", NWL, 0, 1, 587.6, 1.7847, 0.0005},
    {10773, "Schott SF11", RHO, 0, -1, 293, 4.74, 0.01},
    {13729, "Schott SF14", NWL, 0, 1, 587.6, 1.7618, 0.0005},
    {13729, "Schott SF14", RHO, 0, -1, 573, 4.50, 0.01},
    {13730, "Schott SF15", NWL, 0, 1, 587.6, 1.6989, 0.0005},
    {13730, "Schott SF15", E, 0, -1, 293, 60, 0.05},
    {10774, "Schott SF56A", NWL, 0, 1, 587.6, 1.7847, 0.0005},
    {10774, "Schott SF56A", TR, 1, 0, 460, 0.98, 0.02},
    {1429, "Schott SF57", NWL, 0, 1, 587.6, 1.8467, 0.0005},
    {1429, "Schott SF57", E, 0, -1, 298, 54, 0.03},
    {1429, "Schott SF57", RHO, 0, -1, 293, 5.51, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP214_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP214_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm.
TEST(GlassesP214_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
