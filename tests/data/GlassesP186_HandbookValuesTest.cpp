// The Schott barium crowns of zDefineGlassesP186 against well-established values of their kind and their codes:
// N-BAK1 (n_d 1.5725, 3.19 g/cm^3; 0.93 of 25 mm at 350 nm and 0.584 at 2500 nm as its data sheet gives them),
// N-BAK2 (1.5400, 2.86 g/cm^3, about 0.92 W/(m-K)) and N-BAK4 and N-BAK4HT (1.5688, 3.05 g/cm^3, 77 GPa); every
// supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(186); }

// clang-format off
const Case CASES[] = {
    {10677, "Schott N-BAK1", RHO, 0, -1, 293, 3.19, 0.01},
    {10677, "Schott N-BAK1", NWL, 0, 1, 587.6, 1.5725, 0.0005},
    {10677, "Schott N-BAK1", TR, 0, 0, 350, 0.93, 0.01},
    {10677, "Schott N-BAK1", TR, 0, 0, 2500, 0.584, 0.01},
    {10678, "Schott N-BAK2", NWL, 0, 1, 587.6, 1.5400, 0.0005},
    {10678, "Schott N-BAK2", K, 0, -1, 293, 0.0092, 0.05},
    {10678, "Schott N-BAK2", RHO, 0, -1, 573, 2.84, 0.01},
    {10679, "Schott N-BAK4", NWL, 0, 1, 587.6, 1.5688, 0.0005},
    {10679, "Schott N-BAK4", E, 0, -1, 293, 77, 0.05},
    {10679, "Schott N-BAK4", CP, 0, -1, 293, 0.163, 0.05},
    {10680, "Schott N-BAK4HT", NWL, 0, 1, 587.6, 1.5688, 0.0005},
    {10680, "Schott N-BAK4HT", NWL, 0, 3, 587.6, 1.5690, 0.001},
};
// clang-format on

}  // namespace

TEST(GlassesP186_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP186_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, K, VISC, NWL, NT, TR});
}

TEST(GlassesP186_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses()); }
