// The Hoya moulding glasses of zDefineGlassesP057 against well-established
// values of their kind: n_d at room temperature, the densities and mean
// expansion, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(57); }

// n_d of the codes (1.801 and 1.802 for TAF31, 1.768 and 1.769 for TAF101);
// the lanthanum flints about 4.3 to 4.9 g/cm3, their mean expansion from 20
// to 300 C about 7e-6/K (N-LAF34, N-LASF44).
// clang-format off
const Case CASES[] = {
    {14246, "Hoya MC-TAF31-15", NWL, 0, 0, 587.56, 1.802, 5e-4},
    {14247, "Hoya M-TAF101", NWL, 0, 0, 587.56, 1.768, 5e-4},
    {14248, "Hoya MP-TAF101-100", NWL, 0, 0, 587.56, 1.769, 5e-4},
    {14247, "Hoya M-TAF101", RHO, 0, -1, 293, 4.6, 0.05},
    {14249, "Hoya MC-TAF101-100", MTE, 0, -1, 573, 7e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP057_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP057_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP057_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
