// The Hoya moulding glasses of zDefineGlassesP061 against well-established
// values of their kinds: n_d at room temperature and at 145 C, the densities
// and mean expansion, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(61); }

// n_d of the codes (1.851, 1.881 and 1.952), within 1.5e-3 of it at 145 C
// (dn/dT of the dense lanthanum flints a few 1e-6/K); their densities about
// 5.1 to 5.5 g/cm3 and mean expansion from 20 to 300 C about 7e-6/K.
// clang-format off
const Case CASES[] = {
    {17350, "Hoya M-TAFD315", NWL, 0, 10, 587.56, 1.851, 1.5e-3},
    {17352, "Hoya MC-TAFD317", NWL, 0, 3, 587.56, 1.881, 5e-4},
    {17352, "Hoya MC-TAFD317", NWL, 0, 10, 587.56, 1.881, 1.5e-3},
    {14264, "Hoya M-TAFD405", NWL, 0, 0, 587.56, 1.952, 5e-4},
    {17352, "Hoya MC-TAFD317", RHO, 0, -1, 293, 5.3, 0.04},
    {14264, "Hoya M-TAFD405", RHO, 0, -1, 293, 5.4, 0.04},
    {17352, "Hoya MC-TAFD317", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {14264, "Hoya M-TAFD405", MTE, 0, -1, 573, 7e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP061_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP061_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP061_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
