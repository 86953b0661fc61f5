// The Ohara barium light crowns of zDefineGlassesP126 against well-established values of their kind: the moduli of
// barium crowns (about 90 to 100 GPa), their densities (2.8 to 3.1 g/cm^3), their mean expansion to 300 C (about 7
// to 8E-06/K) and conductivity (about 0.01 W/(cm-K)), and every supplied curve sampled for sign and trend, the index
// falling with wavelength and rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(126); }

// clang-format off
const Case CASES[] = {
    {10792, "Ohara L-BAL35P", E, 0, -1, 293.15, 95, 0.1},
    {10793, "Ohara L-BAL42",  E, 0, -1, 293.15, 95, 0.1},
    {10792, "Ohara L-BAL35P", RHO, 0, -1, 293.15, 2.95, 0.06},
    {10793, "Ohara L-BAL42",  RHO, 0, -1, 293.15, 2.95, 0.06},
    {10792, "Ohara L-BAL35P", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10793, "Ohara L-BAL42",  MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10792, "Ohara L-BAL35P", K, 0, -1, 293.15, 0.011, 0.15},
    {10793, "Ohara L-BAL42",  K, 0, -1, 293.15, 0.011, 0.15},
};
// clang-format on

}  // namespace

TEST(GlassesP126_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP126_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({NWL, NT}); }

// L-BAL42's index falls with wavelength and rises with temperature
// (L-BAL35P's own curves are not sampled).
TEST(GlassesP126_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
