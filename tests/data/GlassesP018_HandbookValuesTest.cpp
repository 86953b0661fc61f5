// The Hoya optical glasses E-FL5 to FCD1 (zDefineGlassesP018) against
// well-established values of their equivalents: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(18); }

// The fluor crown N-FK5 (FC5): n_d 1.48749, 2.45 g/cm3, mean expansion
// 10.0e-6/K from 20 to 300 C.  The fluorophosphate crown N-PK52A (FCD1): n_d
// 1.49700, 3.70 g/cm3, mean expansion about 14e-6/K from 20 to 300 C, its
// index at 145 C within 1e-3 of n_d.  N-LAF7 (E-LAF7): n_d 1.7495.  The
// titanium light flints E-FL5 and E-FL6: their codes' n_d; E-FL5 passes more
// than 0.99 of the light through 10 mm at 600 nm.
const Case CASES[] = {
    {14134, "Hoya FC5", NWL, 0, 0, 587.56, 1.48749, 3e-4},
    {14134, "Hoya FC5", RHO, 0, -1, 293, 2.45, 0.02},
    {14134, "Hoya FC5", MTE, 0, -1, 573, 10.0e-6, 0.05},
    {14135, "Hoya FCD1", NWL, 0, 3, 587.56, 1.49700, 3e-4},
    {14135, "Hoya FCD1", NWL, 0, 10, 587.56, 1.49700, 1e-3},
    {14135, "Hoya FCD1", RHO, 0, -1, 293, 3.70, 0.02},
    {14135, "Hoya FCD1", MTE, 0, -1, 573, 14e-6, 0.1},
    {14133, "Hoya E-LAF7", NWL, 0, 0, 587.56, 1.7495, 3e-4},
    {14131, "Hoya E-FL5", NWL, 0, 3, 587.56, 1.581, 5e-4},
    {14131, "Hoya E-FL5", NWL, 0, 10, 587.56, 1.581, 1e-3},
    {14131, "Hoya E-FL5", TR, 0, 0, 600, 0.998, 0.005},
    {14132, "Hoya E-FL6", NWL, 0, 0, 587.56, 1.567, 5e-4},
};

}  // namespace

TEST(GlassesP018_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP018_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP018_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the visible.
  glasses().expectTrend(TR, 1, 0.0, 550);
}
