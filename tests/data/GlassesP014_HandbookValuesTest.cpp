// The Hoya optical glasses E-FD2 to E-FD8 (zDefineGlassesP014) against
// well-established values of their equivalents: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(14); }

// The dense flints N-SF2, N-SF4, N-SF5 and N-SF8 (the lead-free equivalents):
// n_d 1.64769, 1.75513, 1.67271 and 1.68894, densities about 2.7 to 3.2
// g/cm3 rising with the index, mean expansion about 1.0e-5/K from 20 to
// 300 C; SF7 (E-FD7) n_d 1.6400.
const Case CASES[] = {
    {14119, "Hoya E-FD2", NWL, 0, 0, 587.56, 1.64769, 3e-4},
    {14119, "Hoya E-FD2", RHO, 0, -1, 293, 2.72, 0.03},
    {14120, "Hoya E-FD4", NWL, 0, 0, 587.56, 1.75513, 3e-4},
    {14120, "Hoya E-FD4", RHO, 0, -1, 293, 3.15, 0.04},
    {14120, "Hoya E-FD4", MTE, 0, -1, 573, 1.0e-5, 0.1},
    {15029, "Hoya E-FD4L", NWL, 0, 3, 587.56, 1.75513, 3e-4},
    {15029, "Hoya E-FD4L", TR, 0, 0, 600, 0.998, 0.005},
    {14121, "Hoya E-FD5", NWL, 0, 0, 587.56, 1.67271, 3e-4},
    {14121, "Hoya E-FD5", MTE, 0, -1, 573, 1.0e-5, 0.1},
    {14122, "Hoya E-FD7", NWL, 0, 0, 587.56, 1.6400, 5e-4},
    {14123, "Hoya E-FD8", NWL, 0, 0, 587.56, 1.68894, 3e-4},
    {14123, "Hoya E-FD8", RHO, 0, -1, 293, 2.90, 0.04},
};

}  // namespace

TEST(GlassesP014_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP014_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT});
}

TEST(GlassesP014_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
