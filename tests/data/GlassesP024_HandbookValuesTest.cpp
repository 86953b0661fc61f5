// The Hoya very dense flints FDS18-W and FDS20-W (zDefineGlassesP024)
// against well-established values of their kind: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(24); }

// Their codes' n_d at 20 C and within 1.5e-3 of it at 145 C; the very dense
// flints' mean expansion of 7e-6 to 10e-6/K from 20 to 300 C; more than 0.99
// of the light through 10 mm at 600 nm.
const Case CASES[] = {
    {14149, "Hoya FDS18-W", NWL, 0, 3, 587.56, 1.946, 5e-4},
    {14149, "Hoya FDS18-W", NWL, 0, 10, 587.56, 1.946, 1.5e-3},
    {14149, "Hoya FDS18-W", MTE, 0, -1, 573, 8e-6, 0.15},
    {15033, "Hoya FDS20-W", NWL, 0, 3, 587.56, 1.870, 5e-4},
    {15033, "Hoya FDS20-W", NWL, 0, 10, 587.56, 1.870, 1.5e-3},
    {15033, "Hoya FDS20-W", MTE, 0, -1, 573, 8.5e-6, 0.15},
    {15033, "Hoya FDS20-W", TR, 0, 0, 600, 0.995, 0.005},
};

}  // namespace

TEST(GlassesP024_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP024_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP024_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
