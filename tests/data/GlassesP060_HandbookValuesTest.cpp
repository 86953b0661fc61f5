// The Hoya moulding glasses of zDefineGlassesP060 against well-established
// values of their kind: n_d at room temperature and at 145 C, and every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(60); }

// n_d of the codes (1.851 and 1.882), TAFD305's within 1.5e-3 of it at
// 145 C (dn/dT of the dense lanthanum flints a few 1e-6/K).
// clang-format off
const Case CASES[] = {
    {14259, "Hoya M-TAFD305", NWL, 0, 3, 587.56, 1.851, 5e-4},
    {14260, "Hoya MP-TAFD305", NWL, 0, 10, 587.56, 1.851, 1.5e-3},
    {14277, "Hoya MC-TAFD307", NWL, 0, 0, 587.56, 1.882, 5e-4},
};
// clang-format on

}  // namespace

TEST(GlassesP060_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 3); }

TEST(GlassesP060_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP060_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
