// The Hoya dense lanthanum flints of zDefineGlassesP030 against well-established
// values of their kinds: n_d of their equivalents at room temperature and at
// 145 C (NBFD15), the dense lanthanum flints' densities and mean expansion, and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(30); }

// n_d: N-LAF33 1.7859, N-LASF43 1.8061, the codes' 1.800 and 1.806; densities
// of the dense lanthanum flints about 4.4 g/cm3; their mean expansion from 20
// to 300 C about 6 to 8e-6/K.
const Case CASES[] = {
    {14170, "Hoya NBFD11", NWL, 0, 0, 587.56, 1.7859, 5e-4},
    {14171, "Hoya NBFD12", NWL, 0, 0, 587.56, 1.800, 5e-4},
    {14172, "Hoya NBFD13", NWL, 0, 0, 587.56, 1.8061, 5e-4},
    {14173, "Hoya NBFD15", NWL, 0, 3, 587.56, 1.806, 5e-4},
    {14173, "Hoya NBFD15", NWL, 0, 10, 587.56, 1.806, 1.5e-3},
    {14170, "Hoya NBFD11", RHO, 0, -1, 293, 4.4, 0.05},
    {14172, "Hoya NBFD13", RHO, 0, -1, 293, 4.4, 0.05},
    {14170, "Hoya NBFD11", MTE, 0, -1, 573, 7e-6, 0.3},
    {14173, "Hoya NBFD15", MTE, 0, -1, 573, 7e-6, 0.3},
};

}  // namespace

TEST(GlassesP030_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 9); }

TEST(GlassesP030_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP030_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
