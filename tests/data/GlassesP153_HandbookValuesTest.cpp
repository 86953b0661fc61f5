// The Ohara lanthanum flints of zDefineGlassesP153 against well-established values of their kind, the LaF kinds: moduli
// of about 95 GPa, densities of about 4.0 g/cm^3, mean expansions to 300 C of about 8E-06/K, conductivities of about
// 0.0075 W/(cm-K) and melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the
// index falling with wavelength and rising with temperature, the transmission rising through its edge.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(153); }

// clang-format off
const Case CASES[] = {
    {10889, "Ohara S-LAM2", E, 0, -1, 293.15, 95, 0.1},
    {10890, "Ohara S-LAM3", E, 0, -1, 293.15, 95, 0.1},
    {10891, "Ohara S-LAM7", E, 0, -1, 293.15, 95, 0.1},
    {10889, "Ohara S-LAM2", RHO, 0, -1, 293.15, 4.0, 0.1},
    {10890, "Ohara S-LAM3", RHO, 0, -1, 573, 4.0, 0.1},
    {10891, "Ohara S-LAM7", RHO, 0, -1, 293.15, 4.0, 0.1},
    {10889, "Ohara S-LAM2", MTE, 0, -1, 573, 8e-6, 0.15},
    {10890, "Ohara S-LAM3", MTE, 0, -1, 573, 8e-6, 0.15},
    {10891, "Ohara S-LAM7", MTE, 0, -1, 573, 8e-6, 0.15},
    {10889, "Ohara S-LAM2", K, 0, -1, 293.15, 0.0075, 0.2},
    {10890, "Ohara S-LAM3", K, 0, -1, 373, 0.0075, 0.2},
    {10891, "Ohara S-LAM7", K, 0, -1, 293.15, 0.0075, 0.2},
    {10889, "Ohara S-LAM2", VISC, 1, -1, 890, 1e12, 0.01},
    {10891, "Ohara S-LAM7", VISC, 1, -1, 888, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP153_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 14); }

TEST(GlassesP153_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP153_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
