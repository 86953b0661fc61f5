// The Ohara glasses of zDefineGlassesP135 against well-established values of their kinds: the borosilicate crown
// S-BSL7's of a crown of the BK7 kind (about 82 GPa, 2.51 g/cm^3, a mean expansion to 300 C of about 8.3E-06/K and
// 0.0111 W/(cm-K)), the dense barium crowns S-BSM2's and S-BSM10's of the SK2 and SK10 kinds (about 80 GPa, 3.55
// g/cm^3 and 7.2E-06/K); melts of 10^12 Pa-s at the annealing point; every supplied curve sampled for sign and trend,
// the index falling with wavelength and rising with temperature.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(135); }

// clang-format off
const Case CASES[] = {
    {10822, "Ohara S-BSL7",  E, 0, -1, 293.15, 82, 0.05},
    {10823, "Ohara S-BSM2",  E, 0, -1, 293.15, 80, 0.05},
    {10824, "Ohara S-BSM10", E, 0, -1, 293.15, 80, 0.05},
    {10822, "Ohara S-BSL7",  RHO, 0, -1, 293.15, 2.51, 0.02},
    {10823, "Ohara S-BSM2",  RHO, 0, -1, 573, 3.55, 0.05},
    {10824, "Ohara S-BSM10", RHO, 0, -1, 293.15, 3.55, 0.05},
    {10822, "Ohara S-BSL7",  MTE, 0, -1, 573, 8.3e-6, 0.1},
    {10823, "Ohara S-BSM2",  MTE, 0, -1, 573, 7.2e-6, 0.1},
    {10824, "Ohara S-BSM10", MTE, 0, -1, 573, 7.2e-6, 0.1},
    {10822, "Ohara S-BSL7",  K, 0, -1, 293.15, 0.0111, 0.05},
    {10823, "Ohara S-BSM2",  VISC, 1, -1, 916, 1e12, 0.01},
    {10824, "Ohara S-BSM10", VISC, 1, -1, 923, 1e12, 0.01},
};
// clang-format on

}  // namespace

TEST(GlassesP135_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP135_HandbookValues, SuppliedCurvesArePositive) { glasses().expectNonNegative({RHO, NWL, NT, TR}); }

TEST(GlassesP135_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
