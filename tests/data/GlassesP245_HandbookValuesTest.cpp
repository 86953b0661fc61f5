// The commercial silicate glasses of zDefineGlassesP245 against well-established values of their kinds: a K-type
// crown of about 71 GPa, a BK7-type borosilicate crown of 82 GPa and 34 GPa; a borosilicate of 1.1 W/(m-K) at room
// temperature and 1.4 at 300 C, 0.84 J/(g-K); a soda-lime plate of 72 GPa falling to 69.5 GPa at 400 C, 1.0 W/(m-K)
// at room temperature and 1.2 at 600 K; every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(245); }

// clang-format off
const Case CASES[] = {
    {1482, "Light crown 512", E, 0, -1, 293, 71.0, 0.03},
    {1482, "Light crown 512", G, 0, -1, 293, 29.3, 0.03},
    {1483, "Borosilicate crown 517", E, 0, -1, 293, 82.0, 0.03},
    {1483, "Borosilicate crown 517", G, 0, -1, 293, 34.0, 0.03},
    {1483, "Borosilicate crown 517", NU, 0, -1, 293, 0.206, 0.05},
    {1484, "Pittsburgh plate 3235", K, 0, -1, 293, 0.0112, 0.05},
    {1484, "Pittsburgh plate 3235", K, 0, -1, 573, 0.0140, 0.06},
    {1484, "Pittsburgh plate 3235", CP, 0, -1, 293, 0.201, 0.05},
    {16301, "Pittsburgh plate 7265", E, 0, 1, 293, 72.0, 0.03},
    {16301, "Pittsburgh plate 7265", E, 0, 1, 673, 69.5, 0.03},
    {1485, "Pittsburgh plate 9330", K, 0, -1, 293, 0.0100, 0.05},
    {1485, "Pittsburgh plate 9330", K, 0, -1, 600, 0.0120, 0.06},
};
// clang-format on

}  // namespace

TEST(GlassesP245_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 12); }

TEST(GlassesP245_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, K, CP, DIF, E, G, NU, B, DefinePropNames::NORMAL_TOTAL_EMISSIVITY});
}

TEST(GlassesP245_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(E, -1, 0.0, 1e9);
  glasses().expectTrend(G, -1, 0.0, 1e9);
  glasses().expectTrend(B, -1, 0.0, 1e9);
  glasses().expectTrend(K, 1, 0.0, 1e9);
  glasses().expectTrend(DIF, 1, 0.0, 1e9);
  // The emissivities rise to 0.92 near 600 K and level off, within 1.1E-03 of the 0.25 inch plate's level.
  glasses().expectTrend(DefinePropNames::NORMAL_TOTAL_EMISSIVITY, 1, 1.2e-3, 1e9);
}
