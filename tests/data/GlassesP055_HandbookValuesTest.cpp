// The Hoya moulding glasses of zDefineGlassesP055 against well-established
// values of their kinds: n_d at room temperature, the densities and mean
// expansion, and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(55); }

// n_d of the codes (1.821 and 1.822 for the very dense flints, 1.834 and
// 1.835 for the dense lanthanum flints); densities of the lead-free very
// dense flints about 3.6 to 3.8 g/cm3 and of the dense lanthanum flints about
// 4.4 to 4.6; their mean expansion from 20 to 300 C about 6.6e-6/K (N-LASF40).
// clang-format off
const Case CASES[] = {
    {14236, "Hoya M-FDS910", NWL, 0, 0, 587.56, 1.821, 5e-4},
    {14238, "Hoya MC-FDS910-50", NWL, 0, 0, 587.56, 1.822, 5e-4},
    {14239, "Hoya M-NBFD10", NWL, 0, 0, 587.56, 1.834, 5e-4},
    {14240, "Hoya MP-NBFD10-20", NWL, 0, 0, 587.56, 1.835, 5e-4},
    {14237, "Hoya MP-FDS910-50", RHO, 0, -1, 293, 3.7, 0.04},
    {14239, "Hoya M-NBFD10", RHO, 0, -1, 293, 4.45, 0.04},
    {14240, "Hoya MP-NBFD10-20", MTE, 0, -1, 573, 6.6e-6, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP055_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 7); }

TEST(GlassesP055_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, VISC, NWL, NT, TR});
}

// The MC- and MP-FDS910-50 index against temperature is M-FDS910's file
// curve moved, which falls by 2e-7/K.
TEST(GlassesP055_HandbookValues, SuppliedCurvesRunTheRightWay) {
  expectOpticalGlassTrends(glasses(), 1, 0.0, {14238, 14237});
}
