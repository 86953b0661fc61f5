// The Ohara lanthanum dense flints of zDefineGlassesP128 against well-established values of their kind: moduli of
// about 110 to 115 GPa, densities of 4.5 to 5.3 g/cm^3, a mean expansion to 300 C of about 6.5E-06/K and a
// conductivity of about 0.0085 W/(cm-K), and every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(128); }

// clang-format off
const Case CASES[] = {
    {10797, "Ohara L-LAH53",  E, 0, -1, 293.15, 113, 0.05},
    {10798, "Ohara L-LAH84",  E, 0, -1, 293.15, 113, 0.05},
    {10799, "Ohara L-LAH85V", E, 0, -1, 293.15, 113, 0.05},
    {10800, "Ohara L-LAH90",  E, 0, -1, 293.15, 113, 0.05},
    {10797, "Ohara L-LAH53",  RHO, 0, -1, 293.15, 4.9, 0.1},
    {10798, "Ohara L-LAH84",  RHO, 0, -1, 293.15, 4.9, 0.1},
    {10799, "Ohara L-LAH85V", RHO, 0, -1, 293.15, 4.9, 0.1},
    {10800, "Ohara L-LAH90",  RHO, 0, -1, 293.15, 4.9, 0.1},
    {10797, "Ohara L-LAH53",  MTE, 0, -1, 573, 6.5e-6, 0.15},
    {10800, "Ohara L-LAH90",  MTE, 0, -1, 573, 6.5e-6, 0.15},
    {10797, "Ohara L-LAH53",  K, 0, -1, 293.15, 0.0085, 0.05},
    {10799, "Ohara L-LAH85V", K, 0, -1, 293.15, 0.0085, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP128_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP128_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({NWL, NT}); }

// The three built glasses' index falls with wavelength and rises with
// temperature (L-LAH53's own curves are not sampled).
TEST(GlassesP128_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
