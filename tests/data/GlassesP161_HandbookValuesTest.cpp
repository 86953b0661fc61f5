// The Ohara glasses of zDefineGlassesP161 against well-established values of their kinds, the phosphate crown and the
// titanium dense flint kinds: moduli of about 70 GPa (S-PHM53) and 90 GPa (the flints), densities of about 3.5 g/cm^3
// and 3.1 to 3.2 g/cm^3, mean expansions to 300 C of about 9E-06 to 1.0E-05/K, conductivities of about 0.006 and
// 0.01 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and, but for S-PHM53's, which follows the catalogue's falling 435.8 nm line, rising
// with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(161); }

// clang-format off
const Case CASES[] = {
    {10919, "Ohara S-PHM53", E, 0, -1, 293.15, 72, 0.1},
    {10920, "Ohara S-TIH1", E, 0, -1, 293.15, 88, 0.1},
    {10921, "Ohara S-TIH3", E, 0, -1, 293.15, 90, 0.1},
    {10919, "Ohara S-PHM53", RHO, 0, -1, 293.15, 3.51, 0.03},
    {10920, "Ohara S-TIH1", RHO, 0, -1, 573, 3.1, 0.05},
    {10921, "Ohara S-TIH3", RHO, 0, -1, 293.15, 3.2, 0.05},
    {10919, "Ohara S-PHM53", MTE, 0, -1, 573, 1.05e-5, 0.15},
    {10920, "Ohara S-TIH1", MTE, 0, -1, 573, 9e-6, 0.15},
    {10921, "Ohara S-TIH3", MTE, 0, -1, 573, 9.5e-6, 0.15},
    {10920, "Ohara S-TIH1", K, 0, -1, 293.15, 0.0102, 0.02},
    {10919, "Ohara S-PHM53", K, 0, -1, 373, 0.0066, 0.15},
    {10920, "Ohara S-TIH1", VISC, 1, -1, 870, 1e12, 0.01},
    {10921, "Ohara S-TIH3", VISC, 1, -1, 864, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP161_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 13); }

TEST(GlassesP161_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP161_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {10919}); }
