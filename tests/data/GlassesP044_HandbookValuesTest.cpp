// The Hoya fluorophosphate moulding glasses of zDefineGlassesP044 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the densities and mean expansion, and every supplied curve sampled
// for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(44); }

// n_d of the codes (1.553, 1.554); densities of the fluorophosphate crowns
// about 3.5 to 3.7 g/cm3; their mean expansion from 20 to 300 C about
// 1.4e-5/K; their index falling with temperature, some 8e-4 lower at 145 C
// than at 20 C (dn/dT about -6e-6/K).
// clang-format off
const Case CASES[] = {
    {14205, "Hoya M-FCD500", NWL, 0, 3, 587.56, 1.553, 5e-4},
    {14207, "Hoya MC-FCD500-20", NWL, 0, 3, 587.56, 1.554, 5e-4},
    {14205, "Hoya M-FCD500", NWL, 0, 10, 587.56, 1.5526, 2.5e-4},
    {14206, "Hoya MP-FCD500-20", RHO, 0, -1, 293, 3.66, 0.05},
    {14205, "Hoya M-FCD500", MTE, 0, -1, 573, 1.4e-5, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP044_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP044_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP044_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), -1); }
