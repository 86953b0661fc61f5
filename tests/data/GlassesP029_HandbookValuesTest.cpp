// The Hoya lanthanum crowns and flints of zDefineGlassesP029 against
// well-established values of their kinds: n_d of their equivalents at room
// temperature and at 145 C (LAF45), the lanthanum glasses' densities and
// mean expansion, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(29); }

// n_d: N-LAK21 1.6400, N-LAF2 1.7440, N-LAF35 1.7433, N-LASF40 1.8340,
// N-KZFS4 1.6134; densities: lanthanum crowns about 3.1, lanthanum flints
// about 4.3, dense lanthanum flints about 4.5 g/cm3; mean expansion from
// 20 to 300 C of the lanthanum glasses about 6 to 9e-6/K.
const Case CASES[] = {
    {14164, "Hoya LACL60", NWL, 0, 0, 587.56, 1.6400, 5e-4},
    {14165, "Hoya LAF2", NWL, 0, 0, 587.56, 1.7440, 5e-4},
    {14168, "Hoya NBF1", NWL, 0, 0, 587.56, 1.7433, 5e-4},
    {14169, "Hoya NBFD10", NWL, 0, 0, 587.56, 1.8340, 5e-4},
    {17349, "Hoya LAF45", NWL, 0, 3, 587.56, 1.6134, 5e-4},
    {17349, "Hoya LAF45", NWL, 0, 10, 587.56, 1.6134, 1.5e-3},
    {14164, "Hoya LACL60", RHO, 0, -1, 293, 3.1, 0.05},
    {14165, "Hoya LAF2", RHO, 0, -1, 293, 4.3, 0.05},
    {14169, "Hoya NBFD10", RHO, 0, -1, 293, 4.5, 0.05},
    {14165, "Hoya LAF2", MTE, 0, -1, 573, 8e-6, 0.3},
    {14169, "Hoya NBFD10", MTE, 0, -1, 573, 6e-6, 0.3},
};

}  // namespace

TEST(GlassesP029_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP029_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP029_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
