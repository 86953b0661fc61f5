// The Hoya optical glasses BACD14 to BAFD7 (zDefineGlassesP011) against
// well-established values of the glasses or their equivalents: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(11); }

// The equivalents' n_d (N-SK14 1.6031, N-SK16 1.6204, N-SSK5 1.6584,
// N-BAF10 1.6700) and densities (N-SK14 3.44, N-SK16 3.58, N-BAF10 3.75,
// within 4 %), the dense barium crowns' and barium flints' mean expansion
// from 20 to 300 C (6.5e-6 to 8.5e-6/K), 10^13.5 Pa-s at the strain points,
// and more than 99 % internal transmission over 10 mm in the visible.
const Case CASES[] = {
    {14090, "Hoya BACD14", NWL, 0, 0, 587.56, 1.6031, 2e-4},
    {14090, "Hoya BACD14", RHO, 0, -1, 293, 3.44, 0.01},
    {14090, "Hoya BACD14", VISC, 1, -1, 891, 3.16e13, 0.05},
    {14092, "Hoya BACD16", NWL, 0, 0, 587.56, 1.6204, 2e-4},
    {14092, "Hoya BACD16", RHO, 0, -1, 293, 3.58, 0.04},
    {14092, "Hoya BACD16", MTE, 0, -1, 573, 6.9e-6, 0.08},
    {14097, "Hoya BACED5", NWL, 0, 0, 587.56, 1.6584, 2e-4},
    {14097, "Hoya BACED5", VISC, 1, -1, 854, 3.16e13, 0.05},
    {14098, "Hoya BAF10", NWL, 0, 0, 587.56, 1.6700, 2e-4},
    {14098, "Hoya BAF10", RHO, 0, -1, 293, 3.75, 0.04},
    {14098, "Hoya BAF10", MTE, 0, -1, 573, 8.3e-6, 0.08},
    {14098, "Hoya BAF10", TR, 0, 0, 600, 0.998, 0.005},
    {14100, "Hoya BAFD7", NT, 0, 0, 293.15, 1.696, 0.002},
    {14100, "Hoya BAFD7", TR, 1, 0, 600, 0.999, 0.005},
};

}  // namespace

TEST(GlassesP011_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP011_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, VISC, NWL, NT});
}

TEST(GlassesP011_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
}
