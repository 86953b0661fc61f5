// The Hoya glasses of zDefineGlassesP033 against well-established values of
// their kinds: n_d at room temperature and at 145 C, PCD4's equivalent
// N-PSK53A (n_d 1.6180, density about 3.6 g/cm3, mean expansion about 9.5e-6/K
// from 20 to 300 C), and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(33); }

const Case CASES[] = {
    {15028, "Hoya NBFD32", NWL, 0, 3, 587.56, 1.730, 5e-4},
    {17354, "Hoya NBFD38", NWL, 0, 3, 587.56, 1.653, 5e-4},
    {17362, "Hoya NBFD265", NWL, 0, 3, 587.56, 1.952, 5e-4},
    {17362, "Hoya NBFD265", NWL, 0, 10, 587.56, 1.952, 1.5e-3},
    {14177, "Hoya PCD4", NWL, 0, 3, 587.56, 1.6180, 5e-4},
    {14177, "Hoya PCD4", RHO, 0, -1, 293, 3.6, 0.05},
    {14177, "Hoya PCD4", MTE, 0, -1, 573, 9.5e-6, 0.15},
};

}  // namespace

TEST(GlassesP033_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP033_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP033_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // PCD4, a phosphate crown, has an index that barely changes with
  // temperature; its file's curves dip below 20 C, and the curves made from
  // them follow.
  glasses().expectTrend(NT, 1, 0.0, 1e9, {14177});
  // The transmission rises from the absorption edge into the blue (NBFD32's
  // file zones at 460 nm meet within 1e-12).
  glasses().expectTrend(TR, 1, 1e-12, 480);
}
