// The Hoya optical glasses E-FD10 to E-FD15L (zDefineGlassesP015) against
// well-established values of their equivalents: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(15); }

// The dense flints N-SF10 (E-FD10, E-FD10L) and N-SF15 (E-FD15, E-FD15L),
// the lead-free equivalents: n_d 1.72828 and 1.69892, densities about 3.0
// g/cm3, mean expansion about 1.0e-5/K from 20 to 300 C; SF13 (E-FD13) n_d
// 1.7410.
const Case CASES[] = {
    {14115, "Hoya E-FD10", NWL, 0, 0, 587.56, 1.72828, 3e-4},
    {14115, "Hoya E-FD10", RHO, 0, -1, 293, 3.05, 0.03},
    {14115, "Hoya E-FD10", MTE, 0, -1, 573, 1.0e-5, 0.1},
    {15027, "Hoya E-FD10L", NWL, 0, 3, 587.56, 1.72828, 3e-4},
    {15027, "Hoya E-FD10L", TR, 0, 0, 600, 0.998, 0.005},
    {14116, "Hoya E-FD13", NWL, 0, 0, 587.56, 1.7410, 5e-4},
    {14117, "Hoya E-FD15", NWL, 0, 0, 587.56, 1.69892, 3e-4},
    {14117, "Hoya E-FD15", RHO, 0, -1, 293, 2.92, 0.03},
    {15025, "Hoya E-FD15L", NWL, 0, 3, 587.56, 1.69892, 3e-4},
    {15025, "Hoya E-FD15L", MTE, 0, -1, 573, 1.0e-5, 0.15},
};

}  // namespace

TEST(GlassesP015_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP015_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT});
}

TEST(GlassesP015_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
