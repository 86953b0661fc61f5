// The Hoya very dense flints FDS24 to FDS165-W (zDefineGlassesP025) against
// well-established values of their kind: room temperature and one elevated
// temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(25); }

// Their codes' n_d at 20 C and within 1.5e-3 of it at 145 C; the very dense
// flints' mean expansion of 7e-6 to 9e-6/K from 20 to 300 C.
const Case CASES[] = {
    {14150, "Hoya FDS24", NWL, 0, 3, 587.56, 1.921, 5e-4},
    {14150, "Hoya FDS24", NWL, 0, 10, 587.56, 1.921, 1.5e-3},
    {14150, "Hoya FDS24", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {15035, "Hoya FDS24-W", NWL, 0, 3, 587.56, 1.921, 5e-4},
    {17361, "Hoya FDS24-SW", NWL, 0, 3, 587.56, 1.921, 5e-4},
    {17360, "Hoya FDS165-W", NWL, 0, 3, 587.56, 1.986, 5e-4},
    {17360, "Hoya FDS165-W", NWL, 0, 10, 587.56, 1.986, 1.5e-3},
    {17360, "Hoya FDS165-W", MTE, 0, -1, 573, 8.5e-6, 0.15},
};

}  // namespace

TEST(GlassesP025_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP025_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP025_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
