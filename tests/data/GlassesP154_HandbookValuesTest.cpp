// The Ohara lanthanum flints of zDefineGlassesP154 against well-established values of their kind, the LaF kinds: moduli
// of about 105 GPa, densities of about 4.1 g/cm^3, mean expansions to 300 C of about 7E-06/K, conductivities of about
// 0.0083 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(154); }

// clang-format off
const Case CASES[] = {
    {10892, "Ohara S-LAM54", E, 0, -1, 293.15, 105, 0.12},
    {10893, "Ohara S-LAM55", E, 0, -1, 293.15, 105, 0.12},
    {10894, "Ohara S-LAM60", E, 0, -1, 293.15, 105, 0.12},
    {10895, "Ohara S-LAM61", E, 0, -1, 293.15, 105, 0.12},
    {10892, "Ohara S-LAM54", RHO, 0, -1, 293.15, 4.1, 0.05},
    {10893, "Ohara S-LAM55", RHO, 0, -1, 573, 4.1, 0.05},
    {10894, "Ohara S-LAM60", RHO, 0, -1, 293.15, 4.1, 0.05},
    {10895, "Ohara S-LAM61", RHO, 0, -1, 573, 4.1, 0.05},
    {10892, "Ohara S-LAM54", MTE, 0, -1, 573, 7e-6, 0.2},
    {10893, "Ohara S-LAM55", MTE, 0, -1, 573, 7e-6, 0.2},
    {10894, "Ohara S-LAM60", MTE, 0, -1, 573, 7e-6, 0.2},
    {10895, "Ohara S-LAM61", MTE, 0, -1, 573, 7e-6, 0.2},
    {10892, "Ohara S-LAM54", K, 0, -1, 293.15, 0.0083, 0.15},
    {10895, "Ohara S-LAM61", K, 0, -1, 373, 0.0083, 0.15},
    {10892, "Ohara S-LAM54", VISC, 1, -1, 910, 1e12, 0.01},
    {10894, "Ohara S-LAM60", VISC, 1, -1, 888, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP154_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP154_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP154_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
