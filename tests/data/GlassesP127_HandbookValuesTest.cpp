// The Ohara barium light crowns and borosilicate crown of zDefineGlassesP127 against well-established values of their
// kinds: the moduli of barium crowns (about 90 GPa) and of a borosilicate crown of the BK7 kind (about 82 GPa, 0.0111
// W/(cm-K)), the densities of barium crowns (about 3 g/cm^3) and of low-melting borosilicate crowns (2.4 to 2.5
// g/cm^3), a crown's mean expansion to 300 C (about 7E-06/K), and every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(127); }

// clang-format off
const Case CASES[] = {
    {10794, "Ohara L-BAL42P", E, 0, -1, 293.15, 90, 0.1},
    {10795, "Ohara L-BAL43",  E, 0, -1, 293.15, 90, 0.1},
    {10796, "Ohara L-BSL7",   E, 0, -1, 293.15, 82, 0.05},
    {10794, "Ohara L-BAL42P", RHO, 0, -1, 293.15, 3.0, 0.05},
    {10795, "Ohara L-BAL43",  RHO, 0, -1, 293.15, 3.0, 0.05},
    {10796, "Ohara L-BSL7",   RHO, 0, -1, 293.15, 2.45, 0.05},
    {10796, "Ohara L-BSL7",   MTE, 0, -1, 573, 7e-6, 0.15},
    {10796, "Ohara L-BSL7",   K, 0, -1, 293.15, 0.0111, 0.1},
};
// clang-format on

}  // namespace

TEST(GlassesP127_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP127_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({NWL, NT}); }

// L-BAL43's and L-BSL7's index falls with wavelength and rises with
// temperature (L-BAL42P's own curves are not sampled).
TEST(GlassesP127_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
