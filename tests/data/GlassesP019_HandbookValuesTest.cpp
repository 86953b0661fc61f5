// The Hoya fluorophosphate crowns FCD1B, FCD10 and FCD10A
// (zDefineGlassesP019) against well-established values of their
// equivalents: room temperature and one elevated temperature, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(19); }

// N-PK52A (FCD1B): n_d 1.49700, 3.70 g/cm3, mean expansion about 14e-6/K
// from 20 to 300 C; the fluorophosphate crowns of lower index (FCD10,
// FCD10A): their codes' n_d, about 3.6 g/cm3 and 15e-6/K; the index at
// 145 C within 1e-3 of n_d.
const Case CASES[] = {
    {14139, "Hoya FCD1B", NWL, 0, 3, 587.56, 1.49700, 3e-4},
    {14139, "Hoya FCD1B", NWL, 0, 10, 587.56, 1.49700, 1e-3},
    {14139, "Hoya FCD1B", RHO, 0, -1, 293, 3.70, 0.03},
    {14139, "Hoya FCD1B", MTE, 0, -1, 573, 14e-6, 0.15},
    {14136, "Hoya FCD10", NWL, 0, 0, 587.56, 1.457, 5e-4},
    {14136, "Hoya FCD10", RHO, 0, -1, 293, 3.6, 0.03},
    {14136, "Hoya FCD10", MTE, 0, -1, 573, 15e-6, 0.1},
    {14138, "Hoya FCD10A", NWL, 0, 3, 587.56, 1.459, 5e-4},
    {14138, "Hoya FCD10A", NWL, 0, 10, 587.56, 1.459, 1e-3},
    {14138, "Hoya FCD10A", MTE, 0, -1, 573, 15e-6, 0.1},
};

}  // namespace

TEST(GlassesP019_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 10); }

TEST(GlassesP019_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP019_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 550);
}
