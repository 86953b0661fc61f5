// The Hoya barium crown moulding glasses of zDefineGlassesP050 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(50); }

// n_d of the code (1.623); densities of the dense barium crowns about 2.8 to
// 3.6 g/cm3; their mean expansion from 20 to 300 C about 7 to 9e-6/K.
// clang-format off
const Case CASES[] = {
    {14220, "Hoya M-BACD15", NWL, 0, 0, 587.56, 1.623, 5e-4},
    {14221, "Hoya MP-BACD15", RHO, 0, -1, 293, 3.02, 0.05},
    {14220, "Hoya M-BACD15", MTE, 0, -1, 573, 7.8e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP050_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 3); }

TEST(GlassesP050_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP050_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
