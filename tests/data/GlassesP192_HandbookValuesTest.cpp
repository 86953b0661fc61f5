// The Schott optical glasses of zDefineGlassesP192 against well-established values of the glasses: the lanthanum
// flints N-LAF33 (n_d 1.7860, 4.36 g/cm^3), N-LAF34 (1.7730, 4.24 g/cm^3, 123 GPa), N-LAF35 (1.7430, 4.12 g/cm^3)
// and N-LAF36 (1.8000, 4.43 g/cm^3) and the lanthanum crown N-LAK7 (1.6520, 3.84 g/cm^3, about 0.74 W/(m-K)); every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(192); }

// clang-format off
const Case CASES[] = {
    {10727, "Schott N-LAF33", NWL, 0, 1, 587.6, 1.7860, 0.0005},
    {10727, "Schott N-LAF33", RHO, 0, -1, 293, 4.36, 0.01},
    {10728, "Schott N-LAF34", NWL, 0, 1, 587.6, 1.7730, 0.0005},
    {10728, "Schott N-LAF34", E, 0, -1, 293, 123, 0.05},
    {10728, "Schott N-LAF34", NWL, 0, 3, 587.6, 1.7732, 0.0005},
    {10729, "Schott N-LAF35", NWL, 0, 1, 587.6, 1.7430, 0.0005},
    {10729, "Schott N-LAF35", RHO, 0, -1, 573, 4.10, 0.01},
    {10789, "Schott N-LAF36", NWL, 0, 1, 587.6, 1.8000, 0.0005},
    {10789, "Schott N-LAF36", RHO, 0, -1, 293, 4.43, 0.01},
    {10702, "Schott N-LAK7", NWL, 0, 1, 587.6, 1.6520, 0.0005},
    {10702, "Schott N-LAK7", K, 0, -1, 293, 0.0074, 0.05},
    {10702, "Schott N-LAK7", TR, 1, 0, 460, 0.99, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP192_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP192_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

// The lanthanum glasses' index rises as they warm.
TEST(GlassesP192_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 380); }
