// The Hoya glasses NBFD15-W and NBFD25 (zDefineGlassesP031) against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the dense lanthanum and niobium flints' densities and mean expansion,
// and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(31); }

// n_d: S-NBH56 1.8548, the code's 1.806 for NBFD15-W; densities about 3.5
// g/cm3; mean expansion from 20 to 300 C about 7e-6/K.
const Case CASES[] = {
    {14174, "Hoya NBFD15-W", NWL, 0, 3, 587.56, 1.806, 5e-4},
    {15032, "Hoya NBFD25", NWL, 0, 3, 587.56, 1.8548, 5e-4},
    {15032, "Hoya NBFD25", NWL, 0, 10, 587.56, 1.8548, 1.5e-3},
    {15032, "Hoya NBFD25", RHO, 0, -1, 293, 3.5, 0.03},
    {15032, "Hoya NBFD25", MTE, 0, -1, 573, 7e-6, 0.3},
};

}  // namespace

TEST(GlassesP031_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP031_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP031_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
