// The Ohara glasses of zDefineGlassesP134 against well-established values of their kinds: the barium light crowns
// S-BAL41's and S-BAL42's moduli of about 87 GPa and densities of about 3.15 g/cm^3 (of the dense crowns of their
// codes), the barium flints S-BAM4's and S-BAM12's moduli of about 83 GPa and densities of about 2.9 and 3.2 g/cm^3;
// mean expansions to 300 C of about 7.3 to 9.4E-06/K, conductivities of about 0.0095 W/(cm-K) and melts of 10^12
// Pa-s at the annealing point; every supplied curve sampled for sign and trend, the index falling with wavelength and
// rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(134); }

// clang-format off
const Case CASES[] = {
    {10818, "Ohara S-BAL41", E, 0, -1, 293.15, 87, 0.1},
    {10819, "Ohara S-BAL42", E, 0, -1, 293.15, 87, 0.1},
    {10820, "Ohara S-BAM4",  E, 0, -1, 293.15, 83, 0.1},
    {10821, "Ohara S-BAM12", E, 0, -1, 293.15, 83, 0.1},
    {10818, "Ohara S-BAL41", RHO, 0, -1, 293.15, 3.15, 0.05},
    {10819, "Ohara S-BAL42", RHO, 0, -1, 573, 3.15, 0.05},
    {10820, "Ohara S-BAM4",  RHO, 0, -1, 293.15, 2.9, 0.05},
    {10821, "Ohara S-BAM12", RHO, 0, -1, 573, 3.2, 0.05},
    {10818, "Ohara S-BAL41", MTE, 0, -1, 573, 8.5e-6, 0.15},
    {10819, "Ohara S-BAL42", MTE, 0, -1, 573, 7.5e-6, 0.15},
    {10820, "Ohara S-BAM4",  MTE, 0, -1, 573, 9.0e-6, 0.15},
    {10821, "Ohara S-BAM12", MTE, 0, -1, 573, 8.5e-6, 0.15},
    {10818, "Ohara S-BAL41", K, 0, -1, 293.15, 0.0095, 0.1},
    {10820, "Ohara S-BAM4",  K, 0, -1, 293.15, 0.0095, 0.1},
    {10819, "Ohara S-BAL42", VISC, 1, -1, 807, 1e12, 0.01},
    {10821, "Ohara S-BAM12", VISC, 1, -1, 865, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP134_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 16); }

TEST(GlassesP134_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP134_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
