// The Schott optical glasses of zDefineGlassesP213 against well-established values of the classic dense flints: SF5
// (n_d 1.6727, 4.07 g/cm^3), SF6 and SF6HT (1.8052, 5.18 g/cm^3, E about 55 GPa), SF6G05 (5.20 g/cm^3) and SF10
// (1.7283, 4.28 g/cm^3); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(213); }

// clang-format off
const Case CASES[] = {
    {10770, "Schott SF5", NWL, 0, 1, 587.6, 1.6727, 0.0005},
    {10770, "Schott SF5", RHO, 0, -1, 293, 4.07, 0.01},
    {1428, "Schott SF6", NWL, 0, 1, 587.6, 1.8052, 0.0005},
    {1428, "Schott SF6", E, 0, -1, 293, 55.5, 0.03},
    {1428, "Schott SF6", RHO, 0, -1, 93, 5.21, 0.01},
    {13734, "Schott SF6G05", RHO, 0, -1, 293, 5.20, 0.01},
    {13734, "Schott SF6G05", NWL, 0, 0, 587.6, 1.809, 0.001},
    {10771, "Schott SF6HT", NWL, 0, 3, 587.6, 1.8053, 0.0005},
    {10771, "Schott SF6HT", TR, 1, 0, 460, 0.98, 0.02},
    {10772, "Schott SF10", NWL, 0, 1, 587.6, 1.7283, 0.0005},
    {10772, "Schott SF10", RHO, 0, -1, 573, 4.24, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP213_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP213_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm.
TEST(GlassesP213_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
