// The Hoya dense flint FD60-W and the very dense flints FDS16-W and FDS18
// (zDefineGlassesP023) against well-established values of their kinds: room
// temperature and one elevated temperature, and every supplied curve
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(23); }

// N-SF6 (FD60-W): n_d 1.80518, 3.37 g/cm3, mean expansion about 10e-6/K from
// 20 to 300 C; the very dense flints FDS16-W and FDS18: their codes' n_d at
// 20 C and within 1.5e-3 of it at 145 C, and the very dense flints' mean
// expansion of 7e-6 to 9e-6/K from 20 to 300 C.
const Case CASES[] = {
    {14147, "Hoya FD60-W", NWL, 0, 3, 587.56, 1.80518, 3e-4},
    {14147, "Hoya FD60-W", NWL, 0, 10, 587.56, 1.80518, 1e-3},
    {14147, "Hoya FD60-W", RHO, 0, -1, 293, 3.37, 0.02},
    {14147, "Hoya FD60-W", MTE, 0, -1, 573, 10e-6, 0.1},
    {14161, "Hoya FDS16-W", NWL, 0, 3, 587.56, 1.986, 5e-4},
    {14161, "Hoya FDS16-W", NWL, 0, 10, 587.56, 1.986, 1.5e-3},
    {14161, "Hoya FDS16-W", MTE, 0, -1, 573, 8e-6, 0.15},
    {14148, "Hoya FDS18", NWL, 0, 3, 587.56, 1.946, 5e-4},
    {14148, "Hoya FDS18", NWL, 0, 10, 587.56, 1.946, 1.5e-3},
    {14148, "Hoya FDS18", MTE, 0, -1, 573, 8e-6, 0.15},
};

}  // namespace

TEST(GlassesP023_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP023_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP023_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  // The transmission rises from the absorption edge into the blue.
  glasses().expectTrend(TR, 1, 0.0, 480);
}
