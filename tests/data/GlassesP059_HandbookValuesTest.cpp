// The Hoya moulding glasses of zDefineGlassesP059 against well-established
// values of their kinds: n_d at room temperature and at 145 C, the densities
// and mean expansion, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(59); }

// n_d of the codes (1.770, 1.774 and 1.821), MC-TAF115's within 1.5e-3 of it
// at 145 C; the lanthanum flints about 4.3 to 5.0 g/cm3 with a mean expansion
// from 20 to 300 C of about 7e-6/K.
// clang-format off
const Case CASES[] = {
    {17363, "Hoya MC-TAF115", NWL, 0, 10, 587.56, 1.770, 1.5e-3},
    {14253, "Hoya M-TAF401", NWL, 0, 0, 587.56, 1.774, 5e-4},
    {14258, "Hoya MC-TAFD51-50", NWL, 0, 0, 587.56, 1.821, 5e-4},
    {14255, "Hoya MC-TAF401", RHO, 0, -1, 293, 4.6, 0.05},
    {14254, "Hoya MP-TAF401", MTE, 0, -1, 573, 7e-6, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP059_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP059_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

TEST(GlassesP059_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
