// The Hoya optical glasses E-FD80, E-FDS1 and E-FDS1-W (zDefineGlassesP016)
// against well-established values of their equivalents: room temperature
// and one elevated temperature, and every supplied curve sampled for sign
// and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(16); }

// The dense flint N-SF8 (E-FD80's optical equivalent; E-FD80 is a glass of
// low transformation point, so only its optics are compared): n_d 1.68894,
// internal transmission above 0.99 for 10 mm in the visible; the very dense
// flint N-SF66 (E-FDS1, E-FDS1-W): n_d 1.92286, density 4.00 g/cm3, mean
// expansion 6.7e-6/K from 20 to 300 C.
const Case CASES[] = {
    {15024, "Hoya E-FD80", NWL, 0, 3, 587.56, 1.68894, 1e-3},
    {15024, "Hoya E-FD80", NWL, 0, 10, 587.56, 1.68894, 1e-3},
    {15024, "Hoya E-FD80", TR, 0, 0, 600, 0.997, 0.005},
    {14124, "Hoya E-FDS1", NWL, 0, 3, 587.56, 1.92286, 3e-4},
    {14124, "Hoya E-FDS1", RHO, 0, -1, 293, 4.00, 0.03},
    {14124, "Hoya E-FDS1", MTE, 0, -1, 573, 6.7e-6, 0.1},
    {14124, "Hoya E-FDS1", NWL, 0, 10, 587.56, 1.92286, 1e-3},
    {14125, "Hoya E-FDS1-W", NWL, 0, 3, 587.56, 1.92286, 3e-4},
    {14125, "Hoya E-FDS1-W", MTE, 0, -1, 573, 6.7e-6, 0.1},
    {14125, "Hoya E-FDS1-W", TR, 2, 0, 600, 0.998, 0.005},
};

}  // namespace

TEST(GlassesP016_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP016_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT});
}

TEST(GlassesP016_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
