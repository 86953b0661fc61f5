// The Hoya moulding glasses of zDefineGlassesP058 against well-established
// values of their kind: n_d at room temperature and at 145 C, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(58); }

// n_d of the code (1.773), within 1.5e-3 of it at 145 C (dn/dT of the
// lanthanum flints a few 1e-6/K).
// clang-format off
const Case CASES[] = {
    {14250, "Hoya M-TAF105", NWL, 0, 3, 587.56, 1.773, 5e-4},
    {14250, "Hoya M-TAF105", NWL, 0, 10, 587.56, 1.773, 1.5e-3},
    {14251, "Hoya MP-TAF105", NWL, 0, 0, 587.56, 1.773, 1.5e-3},
};
// clang-format on

}  // namespace

TEST(GlassesP058_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 3); }

TEST(GlassesP058_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP058_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
