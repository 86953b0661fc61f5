// The Hoya dense flints FD140 to FD60 (zDefineGlassesP022) against
// well-established values of their equivalents: room temperature and one
// elevated temperature, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(22); }

// The dense flints N-SF14 (FD140): n_d 1.76182, about 3.1 g/cm3; N-SF6
// (FD60): n_d 1.80518, 3.37 g/cm3, mean expansion about 10e-6/K from 20 to
// 300 C, the index at 145 C within 1e-3 of n_d; FD225 and FD270: their
// codes' n_d; the dense flints pass more than 0.99 of the light through
// 10 mm at 600 nm.
const Case CASES[] = {
    {14144, "Hoya FD140", NWL, 0, 0, 587.56, 1.76182, 3e-4},
    {14144, "Hoya FD140", RHO, 0, -1, 293, 3.12, 0.02},
    {14146, "Hoya FD60", NWL, 0, 3, 587.56, 1.80518, 3e-4},
    {14146, "Hoya FD60", NWL, 0, 10, 587.56, 1.80518, 1e-3},
    {14146, "Hoya FD60", RHO, 0, -1, 293, 3.37, 0.02},
    {14146, "Hoya FD60", MTE, 0, -1, 573, 10e-6, 0.1},
    {14146, "Hoya FD60", TR, 0, 0, 600, 0.995, 0.005},
    {14145, "Hoya FD225", NWL, 0, 3, 587.56, 1.808, 5e-4},
    {14145, "Hoya FD225", NWL, 0, 10, 587.56, 1.808, 1e-3},
    {15022, "Hoya FD270", NWL, 0, 3, 587.56, 1.684, 5e-4},
};

}  // namespace

TEST(GlassesP022_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP022_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP022_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
