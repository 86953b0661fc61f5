// The Hoya moulding glasses of zDefineGlassesP054 against well-established
// values of their kind: n_d at room temperature and at 145 C, the density
// and mean expansion of the very dense flint, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(54); }

// n_d of the code (2.002), within 1.5e-3 of it at 145 C; the very dense
// flints of this index about 5.1 g/cm3 with a mean expansion of about 9e-6/K
// from 20 to 300 C.
// clang-format off
const Case CASES[] = {
    {14235, "Hoya MC-FDS2", NWL, 0, 3, 587.56, 2.002, 5e-4},
    {14235, "Hoya MC-FDS2", NWL, 0, 10, 587.56, 2.002, 1.5e-3},
    {14234, "Hoya MP-FDS2", NWL, 0, 10, 587.56, 2.002, 1.5e-3},
    {14234, "Hoya MP-FDS2", RHO, 0, -1, 293, 5.1, 0.03},
    {14235, "Hoya MC-FDS2", MTE, 0, -1, 573, 9e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP054_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP054_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP054_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
