// The Hoya dense flints of zDefineGlassesP032 against well-established values
// of their kinds: n_d at room temperature and at 145 C, the dense flints'
// densities and mean expansion, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(32); }

// n_d of the codes (1.834, 1.901, 1.770, 1.859); densities of the dense
// lanthanum and niobium flints about 3.3 to 3.9 g/cm3; mean expansion from 20
// to 300 C about 7e-6/K.
const Case CASES[] = {
    {17353, "Hoya NBFD26", NWL, 0, 3, 587.56, 1.834, 5e-4},
    {15034, "Hoya NBFD27", NWL, 0, 3, 587.56, 1.901, 5e-4},
    {15030, "Hoya NBFD29", NWL, 0, 3, 587.56, 1.770, 5e-4},
    {14176, "Hoya NBFD30", NWL, 0, 3, 587.56, 1.859, 5e-4},
    {14176, "Hoya NBFD30", NWL, 0, 10, 587.56, 1.859, 1.5e-3},
    {15034, "Hoya NBFD27", RHO, 0, -1, 293, 3.6, 0.1},
    {14176, "Hoya NBFD30", MTE, 0, -1, 573, 7e-6, 0.3},
};

}  // namespace

TEST(GlassesP032_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP032_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP032_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(NT, 1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
