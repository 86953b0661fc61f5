// The Sumita glasses of zDefineGlassesP222 against well-established values: K-CaFK95 as a calcium-fluoride-like
// fluorophosphate crown (n_d 1.434, about 3.5 g/cm^3, a CTE of about 1.4E-05/K near room temperature); every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(222); }

// clang-format off
const Case CASES[] = {
    {14288, "Sumita K-CaFK95", NWL, 0, 0, 587.6, 1.4338, 0.001},
    {14288, "Sumita K-CaFK95", RHO, 0, -1, 293, 3.55, 0.03},
    {14288, "Sumita K-CaFK95", CTE, 0, -1, 293, 1.45e-5, 0.06},
    {14288, "Sumita K-CaFK95", RHO, 0, -1, 573, 3.49, 0.03},
    {14292, "Sumita K-CSK120", NWL, 0, 0, 435.8, 1.598, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP222_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP222_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

TEST(GlassesP222_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 360);
}
