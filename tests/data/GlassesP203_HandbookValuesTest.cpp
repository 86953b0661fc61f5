// The Schott optical glasses of zDefineGlassesP203 against well-established values: the dense flints N-SF57HTultra
// (n_d 1.8467, 3.53 g/cm^3), N-SF64 (1.7059, 2.99 g/cm^3, 0.98 W/(m-K)) and N-SF66 (1.9229, 4.00 g/cm^3, 0.80 W/(m-K))
// and the dense crown N-SK2 (1.6074, 3.55 g/cm^3, 0.78 W/(m-K)); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(203); }

// clang-format off
const Case CASES[] = {
    {10761, "Schott N-SF57HTultra", NWL, 0, 1, 587.6, 1.8467, 0.0005},
    {10761, "Schott N-SF57HTultra", TR, 1, 0, 546, 0.993, 0.01},
    {12246, "Schott N-SF64", NWL, 0, 1, 587.6, 1.7059, 0.0005},
    {12246, "Schott N-SF64", RHO, 0, -1, 293, 2.99, 0.01},
    {12246, "Schott N-SF64", K, 0, -1, 293, 0.0098, 0.05},
    {10762, "Schott N-SF66", NWL, 0, 1, 587.6, 1.9229, 0.0005},
    {10762, "Schott N-SF66", RHO, 0, -1, 573, 3.98, 0.01},
    {10762, "Schott N-SF66", K, 0, -1, 293, 0.0080, 0.05},
    {10687, "Schott N-SK2", NWL, 0, 1, 587.6, 1.6074, 0.0005},
    {10687, "Schott N-SK2", NWL, 0, 3, 587.6, 1.6076, 0.0005},
    {10687, "Schott N-SK2", RHO, 0, -1, 573, 3.53, 0.01},
    {10687, "Schott N-SK2", TR, 1, 0, 436, 0.988, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP203_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP203_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' and the dense crown's index rises as they warm.
TEST(GlassesP203_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 330); }
