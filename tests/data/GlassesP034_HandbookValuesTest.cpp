// The Hoya phosphate and lanthanum crowns of zDefineGlassesP034 against
// well-established values of their kinds: n_d at room temperature and at
// 145 C, the lanthanum crowns' density and mean expansion, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(34); }

// n_d of the codes (1.620, 1.593, 1.741, 1.729); densities of the lanthanum
// crowns about 3.9 to 4.3 g/cm3; their mean expansion from 20 to 300 C about
// 6 to 7e-6/K.
const Case CASES[] = {
    {14178, "Hoya PCD40", NWL, 0, 3, 587.56, 1.620, 5e-4},
    {14179, "Hoya PCD51", NWL, 0, 3, 587.56, 1.593, 5e-4},
    {14180, "Hoya TAC2", NWL, 0, 0, 587.56, 1.741, 5e-4},
    {14183, "Hoya TAC8", NWL, 0, 3, 587.56, 1.729, 5e-4},
    {14183, "Hoya TAC8", NWL, 0, 10, 587.56, 1.729, 1.5e-3},
    {14183, "Hoya TAC8", RHO, 0, -1, 293, 4.1, 0.1},
    {14183, "Hoya TAC8", MTE, 0, -1, 573, 6.5e-6, 0.3},
};

}  // namespace

TEST(GlassesP034_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP034_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

// PCD51's index against temperature falls (checked with the records).
TEST(GlassesP034_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 430);
}
