// The Hoya very dense flints FDS90 to FDS90-SGP (zDefineGlassesP026) against
// well-established values of their equivalent N-SF57: room temperature and
// one elevated temperature, and every supplied curve sampled for sign and
// trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(26); }

// N-SF57: n_d 1.84666, 3.53 g/cm3; the index at 145 C within 1.5e-3 of n_d;
// the dense flints' mean expansion of about 9e-6/K from 20 to 300 C.
const Case CASES[] = {
    {14151, "Hoya FDS90", NWL, 0, 3, 587.56, 1.84666, 5e-4},
    {14151, "Hoya FDS90", NWL, 0, 10, 587.56, 1.84666, 1.5e-3},
    {14151, "Hoya FDS90", RHO, 0, -1, 293, 3.53, 0.02},
    {14151, "Hoya FDS90", MTE, 0, -1, 573, 9e-6, 0.15},
    {14152, "Hoya FDS90(P)", NWL, 0, 3, 587.56, 1.84666, 5e-4},
    {14153, "Hoya FDS90-SG", NWL, 0, 3, 587.56, 1.84666, 5e-4},
    {17348, "Hoya FDS90-SGP", NWL, 0, 3, 587.56, 1.84666, 5e-4},
    {17348, "Hoya FDS90-SGP", NWL, 0, 10, 587.56, 1.84666, 1.5e-3},
};

}  // namespace

TEST(GlassesP026_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP026_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP026_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
