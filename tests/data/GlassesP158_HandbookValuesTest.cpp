// The Ohara flints of zDefineGlassesP158 against well-established values of
// their kinds, the NbF and the phosphate dense flint kinds: moduli of about 80
// to 100 GPa, densities of about 2.9 g/cm^3 (S-NBM51) and 3.3 to 3.6 g/cm^3
// (the phosphate flints), mean expansions to 300 C of about 7E-06 to 9E-06/K,
// conductivities of about 0.009 W/(cm-K) and melts of 10^12 Pa-s at the
// annealing point; every supplied curve sampled for sign and trend, the index
// falling with wavelength and rising with temperature, the transmission rising
// through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(158); }

// clang-format off
const Case CASES[] = {
    {10907, "Ohara S-NBM51", E, 0, -1, 293.15, 85, 0.1},
    {10908, "Ohara S-NPH1", E, 0, -1, 293.15, 90, 0.1},
    {10910, "Ohara S-NPH2", E, 0, -1, 293.15, 95, 0.1},
    {10907, "Ohara S-NBM51", RHO, 0, -1, 293.15, 2.9, 0.05},
    {10908, "Ohara S-NPH1", RHO, 0, -1, 573, 3.3, 0.05},
    {10910, "Ohara S-NPH2", RHO, 0, -1, 293.15, 3.6, 0.05},
    {10907, "Ohara S-NBM51", MTE, 0, -1, 573, 7.5e-6, 0.2},
    {10908, "Ohara S-NPH1", MTE, 0, -1, 573, 9e-6, 0.15},
    {10910, "Ohara S-NPH2", MTE, 0, -1, 573, 8e-6, 0.2},
    {10908, "Ohara S-NPH1", K, 0, -1, 293.15, 0.0088, 0.02},
    {10910, "Ohara S-NPH2", K, 0, -1, 373, 0.0105, 0.15},
    {10907, "Ohara S-NBM51", VISC, 1, -1, 804, 1e12, 0.01},
    {10908, "Ohara S-NPH1", VISC, 1, -1, 820, 1e12, 0.01},
    {10910, "Ohara S-NPH2", VISC, 1, -1, 904, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP158_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP158_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP158_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 470); }
