// The Hoya lanthanum crowns LAC13 and LAC14 (zDefineGlassesP028) against
// well-established values of their equivalents (LAC14: N-LAK14; LAC13: the
// lanthanum crowns of its code): room temperature and one elevated
// temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(28); }

// N-LAK14: n_d 1.6968, 3.63 g/cm3, E 111 GPa; LAC13's code: n_d 1.694; the
// index at 145 C within 1.5e-3 of n_d; the lanthanum crowns' mean expansion
// of about 6.5e-6/K from 20 to 300 C and density about 3.6 g/cm3.
const Case CASES[] = {
    {14158, "Hoya LAC13", NWL, 0, 0, 587.56, 1.6935, 5e-4},
    {14158, "Hoya LAC13", RHO, 0, -1, 293, 3.6, 0.03},
    {14158, "Hoya LAC13", MTE, 0, -1, 573, 6.5e-6, 0.15},
    {14159, "Hoya LAC14", NWL, 0, 3, 587.56, 1.6968, 5e-4},
    {14159, "Hoya LAC14", NWL, 0, 10, 587.56, 1.6968, 1.5e-3},
    {14159, "Hoya LAC14", RHO, 0, -1, 293, 3.63, 0.02},
    {14159, "Hoya LAC14", MTE, 0, -1, 573, 6.5e-6, 0.15},
    {14159, "Hoya LAC14", E, 0, -1, 293.15, 111, 0.05},
};

}  // namespace

TEST(GlassesP028_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP028_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP028_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
