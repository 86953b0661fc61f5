// The Schott optical glasses of zDefineGlassesP202 against well-established values of the dense flints: N-SF15 (n_d
// 1.6989, 2.92 g/cm^3, 1.04 W/(m-K)), N-SF19 (1.6666, 2.90 g/cm^3), N-SF56 (1.7847, 3.28 g/cm^3) and N-SF57 and
// N-SF57HT (1.8467, 3.53 g/cm^3, 0.99 W/(m-K)); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(202); }

// clang-format off
const Case CASES[] = {
    {10758, "Schott N-SF15", NWL, 0, 1, 587.6, 1.6989, 0.0005},
    {10758, "Schott N-SF15", RHO, 0, -1, 573, 2.90, 0.01},
    {10758, "Schott N-SF15", K, 0, -1, 293, 0.0104, 0.05},
    {13726, "Schott N-SF19", NWL, 0, 1, 587.6, 1.6666, 0.0005},
    {13726, "Schott N-SF19", RHO, 0, -1, 293, 2.90, 0.01},
    {1490, "Schott N-SF56", NWL, 0, 1, 587.6, 1.7847, 0.0005},
    {1490, "Schott N-SF56", NWL, 0, 3, 587.6, 1.7849, 0.0005},
    {1490, "Schott N-SF56", RHO, 0, -1, 573, 3.25, 0.01},
    {10759, "Schott N-SF57", NWL, 0, 1, 587.6, 1.8467, 0.0005},
    {10759, "Schott N-SF57", RHO, 0, -1, 293, 3.53, 0.01},
    {10759, "Schott N-SF57", K, 0, -1, 373, 0.0107, 0.05},
    {10760, "Schott N-SF57HT", TR, 1, 0, 546, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP202_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP202_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The dense flints' index rises as they warm.
TEST(GlassesP202_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
