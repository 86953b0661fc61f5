// The Hoya crowns FCD600 to FCD915 and the dense flint FD110
// (zDefineGlassesP021) against well-established values of their
// equivalents: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(21); }

// The dense flint N-SF11 (FD110): n_d 1.78472, 3.22 g/cm3, mean expansion
// about 9e-6/K from 20 to 300 C; the phosphate and fluorophosphate crowns:
// their codes' n_d at 20 C and within 1e-3 of it at 145 C, the
// fluorophosphate crown FCD915 about 3.7 g/cm3 and 15e-6/K.
const Case CASES[] = {
    {14143, "Hoya FD110", NWL, 0, 0, 587.56, 1.78472, 3e-4},
    {14143, "Hoya FD110", RHO, 0, -1, 293, 3.22, 0.02},
    {14143, "Hoya FD110", MTE, 0, -1, 573, 9e-6, 0.2},
    {15019, "Hoya FCD600", NWL, 0, 3, 587.56, 1.594, 5e-4},
    {15019, "Hoya FCD600", NWL, 0, 10, 587.56, 1.594, 1e-3},
    {17346, "Hoya FCD615", NWL, 0, 3, 587.56, 1.571, 5e-4},
    {14142, "Hoya FCD705", NWL, 0, 3, 587.56, 1.550, 5e-4},
    {17347, "Hoya FCD915", NWL, 0, 3, 587.56, 1.481, 5e-4},
    {17347, "Hoya FCD915", NWL, 0, 10, 587.56, 1.481, 1e-3},
    {17347, "Hoya FCD915", RHO, 0, -1, 293, 3.7, 0.03},
    {17347, "Hoya FCD915", MTE, 0, -1, 573, 15e-6, 0.1},
};

}  // namespace

TEST(GlassesP021_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP021_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP021_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
