// The Hoya optical glasses E-F1 to E-FD1L (zDefineGlassesP013) against
// well-established values of their equivalents: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(13); }

// N-F2 (E-F2): n_d 1.62004, 2.65 g/cm3, 82 GPa, mean expansion 9.0e-6/K from
// 20 to 300 C.  N-SF1 (E-FD1, E-FD1L): n_d 1.71736, 3.03 g/cm3, 90 GPa,
// 1.00 W/m-K, mean expansion 10.5e-6/K from 20 to 300 C.  F1, F3, F5, F8
// (lead flints of these codes): the codes' n_d.
const Case CASES[] = {
    {14110, "Hoya E-F2", NWL, 0, 0, 587.56, 1.62004, 2e-4},
    {14110, "Hoya E-F2", RHO, 0, -1, 293, 2.65, 0.02},
    {14110, "Hoya E-F2", MTE, 0, -1, 573, 9.0e-6, 0.1},
    {14109, "Hoya E-F1", NWL, 0, 0, 587.56, 1.626, 5e-4},
    {14111, "Hoya E-F3", NWL, 0, 0, 587.56, 1.613, 5e-4},
    {14112, "Hoya E-F5", NWL, 0, 0, 587.56, 1.603, 5e-4},
    {14113, "Hoya E-F8", NWL, 0, 0, 587.56, 1.596, 5e-4},
    {14114, "Hoya E-FD1", NWL, 0, 0, 587.56, 1.71736, 2e-4},
    {14114, "Hoya E-FD1", RHO, 0, -1, 293, 3.03, 0.03},
    {14114, "Hoya E-FD1", E, 0, -1, 293.15, 90.0, 0.05},
    {14114, "Hoya E-FD1", K, 0, -1, 293.15, 0.0100, 0.05},
    {14114, "Hoya E-FD1", MTE, 0, -1, 573, 10.5e-6, 0.05},
    {15026, "Hoya E-FD1L", NWL, 0, 3, 587.56, 1.71736, 2e-4},
    {15026, "Hoya E-FD1L", MTE, 0, -1, 573, 10.5e-6, 0.08},
    {15026, "Hoya E-FD1L", TR, 0, 0, 600, 0.998, 0.005},
};

}  // namespace

TEST(GlassesP013_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP013_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT});
}

TEST(GlassesP013_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
