// The Ohara lanthanum dense flints of zDefineGlassesP142 against well-established values of their kind, the N-LASF
// kind: moduli of about 125 GPa (S-LAH60MQ's, the softest, about 95 GPa), densities of 4.4 to 5.5 g/cm^3, mean
// expansions to 300 C of about 6.5E-06/K (S-LAH60MQ's about 9.5E-06/K), conductivities of about 0.0083 W/(cm-K) and
// melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend, the index falling with
// wavelength and rising with temperature, but S-LAH60MQ's, which hardly moves.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(142); }

// clang-format off
const Case CASES[] = {
    {10849, "Ohara S-LAH58",   E, 0, -1, 293.15, 125, 0.05},
    {10850, "Ohara S-LAH59",   E, 0, -1, 293.15, 125, 0.05},
    {10851, "Ohara S-LAH60",   E, 0, -1, 293.15, 125, 0.05},
    {10852, "Ohara S-LAH60MQ", E, 0, -1, 293.15, 95, 0.05},
    {10849, "Ohara S-LAH58",   RHO, 0, -1, 293.15, 5.5, 0.05},
    {10850, "Ohara S-LAH59",   RHO, 0, -1, 573, 5.05, 0.05},
    {10851, "Ohara S-LAH60",   RHO, 0, -1, 293.15, 4.43, 0.05},
    {10852, "Ohara S-LAH60MQ", RHO, 0, -1, 573, 4.7, 0.05},
    {10849, "Ohara S-LAH58",   MTE, 0, -1, 573, 7.0e-6, 0.1},
    {10851, "Ohara S-LAH60",   MTE, 0, -1, 573, 6.5e-6, 0.1},
    {10852, "Ohara S-LAH60MQ", MTE, 0, -1, 573, 9.5e-6, 0.1},
    {10850, "Ohara S-LAH59",   K, 0, -1, 293.15, 0.0083, 0.06},
    {10851, "Ohara S-LAH60",   K, 0, -1, 373, 0.0083 * 1.0854, 0.08},
    {10849, "Ohara S-LAH58",   VISC, 1, -1, 987, 1e12, 0.01},
    {10852, "Ohara S-LAH60MQ", VISC, 1, -1, 908, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP142_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 15); }

TEST(GlassesP142_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP142_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {10852}); }
