// The Hoya moulding glasses of zDefineGlassesP056 against well-established
// values of their kind: n_d at room temperature and at 145 C, the densities
// and mean expansion, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(56); }

// n_d of the codes (1.806 and 1.808), within 1.5e-3 of it at 145 C; the dense
// lanthanum flints about 4.4 to 4.7 g/cm3, their mean expansion from 20 to
// 300 C about 6.6e-6/K (N-LASF40).
// clang-format off
const Case CASES[] = {
    {15031, "Hoya MC-NBFD130", NWL, 0, 3, 587.56, 1.806, 5e-4},
    {15031, "Hoya MC-NBFD130", NWL, 0, 10, 587.56, 1.806, 1.5e-3},
    {14243, "Hoya MC-NBFD135", NWL, 0, 0, 587.56, 1.808, 5e-4},
    {15031, "Hoya MC-NBFD130", RHO, 0, -1, 293, 4.55, 0.04},
    {14243, "Hoya MC-NBFD135", RHO, 0, -1, 293, 4.55, 0.04},
    {15031, "Hoya MC-NBFD130", MTE, 0, -1, 573, 6.6e-6, 0.1},
    {14243, "Hoya MC-NBFD135", MTE, 0, -1, 573, 6.6e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP056_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP056_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP056_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
