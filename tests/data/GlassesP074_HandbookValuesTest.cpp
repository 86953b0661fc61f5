// The Nikon barium crowns of zDefineGlassesP074 against well-established
// values of their kind: n_d against the glass codes, the moduli of barium
// crowns (about 70 to 85 GPa) and their density (2.8 to 3.2 g/cm^3), and
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(74); }

// clang-format off
const Case CASES[] = {
    {13934, "Nikon J-BAK2", NWL, 0, 5, 587.56, 1.540, 0.001},
    {13935, "Nikon J-BAK4", NWL, 0, 5, 587.56, 1.569, 0.001},
    {13935, "Nikon J-BAK4", NWL, 0, 5, 546.07, 1.571, 0.001},
    {13933, "Nikon J-BAK1", E, 0, -1, 293.15, 76, 0.1},
    {13934, "Nikon J-BAK2", RHO, 0, -1, 293.15, 2.86, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP074_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP074_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, NWL, NT, TR});
}

// The transmission rises to the glass's edge and levels off by about 390 nm
// (J-BAK1's quoted curve peaks at 425 nm; the quadratic zones of J-BAK2
// carry a ripple of 4e-4 near 400 nm).
TEST(GlassesP074_HandbookValues, SuppliedCurvesRunTheRightWay) { expectOpticalGlassTrends(glasses(), 1, 0.0, {}, 390); }
