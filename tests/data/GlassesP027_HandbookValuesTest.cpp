// The Hoya flints FF5 and FF8 and the lanthanum crowns LAC7 to LAC12
// (zDefineGlassesP027) against well-established values of their
// equivalents: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(27); }

// The lanthanum crowns N-LAK7, N-LAK8, N-LAK9, N-LAK10 and N-LAK12: n_d
// 1.65160, 1.71300, 1.69100, 1.72003 and 1.67790, mean expansion of the kind
// about 7e-6/K from 20 to 300 C; FF5 and FF8: their codes' n_d, FF8's index
// at 145 C within 1.5e-3 of it.
const Case CASES[] = {
    {14160, "Hoya LAC7", NWL, 0, 0, 587.56, 1.65160, 3e-4},
    {14160, "Hoya LAC7", MTE, 0, -1, 573, 7e-6, 0.15},
    {14162, "Hoya LAC8", NWL, 0, 0, 587.56, 1.71300, 3e-4},
    {14163, "Hoya LAC9", NWL, 0, 0, 587.56, 1.69100, 3e-4},
    {14156, "Hoya LAC10", NWL, 0, 0, 587.56, 1.72003, 3e-4},
    {14157, "Hoya LAC12", NWL, 0, 0, 587.56, 1.67790, 3e-4},
    {14154, "Hoya FF5", NWL, 0, 0, 587.56, 1.593, 5e-4},
    {14155, "Hoya FF8", NWL, 0, 3, 587.56, 1.752, 5e-4},
    {14155, "Hoya FF8", NWL, 0, 10, 587.56, 1.752, 1.5e-3},
};

}  // namespace

TEST(GlassesP027_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 9); }

TEST(GlassesP027_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP027_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
