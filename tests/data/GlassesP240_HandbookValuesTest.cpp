// The sealing glasses and glass fibres of zDefineGlassesP240 against well-established values of their kinds: a
// lead sealing glass of about 2.85 g/cm^3 and 9E-06/K, a soda-lime glass of 2.47 to 2.50 g/cm^3, 72 GPa and 9.2E-06/K,
// a tungsten-sealing borosilicate of 4E-06/K; E glass of 2.58 g/cm^3, 72 GPa, 5.4E-06/K, 3.45 GPa pristine strength
// at room temperature and 2.6 GPa at 371 C, 10^2 Pa-s near 1200 C; S-2 glass of 2.46 g/cm^3, 87 GPa and 4.9 GPa;
// every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(240); }

// clang-format off
const Case CASES[] = {
    {1436, "Sylvania SG10", RHO, 0, -1, 293, 2.85, 0.02},
    {1436, "Sylvania SG10", MTE, 0, -1, 573, 9.1e-6, 0.05},
    {1437, "Sylvania SG80", RHO, 0, -1, 293, 2.48, 0.01},
    {1437, "Sylvania SG80", MTE, 0, -1, 573, 9.2e-6, 0.05},
    {1437, "Sylvania SG80", E, 0, -1, 293, 72.0, 0.03},
    {1437, "Sylvania SG80", E, 0, -1, 673, 69.5, 0.04},
    {1438, "Sylvania SG773", MTE, 0, -1, 573, 4.0e-6, 0.05},
    {1438, "Sylvania SG773", RHO, 0, -1, 293, 2.30, 0.02},
    {1439, "Philips 360", MTE, 0, -1, 573, 9.3e-6, 0.05},
    {3268, "E glass fiber", RHO, 0, -1, 293, 2.58, 0.02},
    {3268, "E glass fiber", E, 0, -1, 293, 72.3, 0.02},
    {3268, "E glass fiber", MTE, 0, -1, 573, 5.4e-6, 0.05},
    {3268, "E glass fiber", UTS, 0, -1, 296, 3450, 0.03},
    {3268, "E glass fiber", UTS, 0, -1, 644.3, 2620, 0.03},
    {3268, "E glass fiber", VISC, 1, -1, 1473.15, 100, 0.3},
    {3268, "E glass fiber", CP, 0, -1, 293, 0.19, 0.05},
    {3269, "S-2 glass fiber", E, 0, -1, 293, 86.9, 0.01},
    {3269, "S-2 glass fiber", RHO, 0, -1, 293, 2.46, 0.01},
    {3269, "S-2 glass fiber", UTS, 0, -1, 296, 4890, 0.03},
    {3269, "S-2 glass fiber", MTE, 0, -1, 473, 1.6e-6, 0.05},
};
// clang-format on

}  // namespace

TEST(GlassesP240_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 20); }

TEST(GlassesP240_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, E, G, NU, B, CP, UTS, VISC, DefinePropNames::STRESS_RUPTURE});
}

TEST(GlassesP240_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  // SG10's mean CTE dips by 1E-04 of itself just above 673 K, where the study's own dL/L enters its transformation
  // zone at a slope below the mean.
  glasses().expectTrend(MTE, 1, 0.0, 1e9, {1436});
  glasses().expectTrend(E, -1, 0.0, 1e9);
  glasses().expectTrend(G, -1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(UTS, -1, 0.0, 1e9);
  glasses().expectTrend(DefinePropNames::STRESS_RUPTURE, -1, 0.0, 1e9);
}
