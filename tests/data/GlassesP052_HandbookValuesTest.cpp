// The Hoya moulding glasses of zDefineGlassesP052 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(52); }

// n_d of the codes (1.697 to 1.756, and 1.689 for the dense flint M-FD80);
// densities of the lanthanum crowns about 3.6 to 4.5 g/cm3 and of the dense
// flints about 3.2 to 3.6; mean expansion from 20 to 300 C about 6 to
// 1e-5/K.
// clang-format off
const Case CASES[] = {
    {14225, "Hoya M-LAC14", NWL, 0, 0, 587.56, 1.697, 5e-4},
    {14227, "Hoya M-TAC60", NWL, 0, 0, 587.56, 1.755, 5e-4},
    {14230, "Hoya MP-TAC80-60", NWL, 0, 0, 587.56, 1.730, 5e-4},
    {14231, "Hoya M-FD80", NWL, 0, 0, 587.56, 1.689, 5e-4},
    {14228, "Hoya MP-TAC60-90", RHO, 0, -1, 293, 4.41, 0.05},
    {14231, "Hoya M-FD80", RHO, 0, -1, 293, 3.26, 0.05},
    {14226, "Hoya MP-LAC14-80", MTE, 0, -1, 573, 7.5e-6, 0.25},
};
// clang-format on

}  // namespace

TEST(GlassesP052_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP052_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP052_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
