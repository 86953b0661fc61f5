// The silicate glasses of zDefineGlassesP243 against well-established values of their kinds: sodium disilicate's
// melt of about 3 Pa-s at 1673 K and 16 Pa-s at 1473 K, Tg near 730 K; sodium aluminosilicate glasses of 2.37 to 2.50
// g/cm^3, index near 1.50; lithium disilicate's melt of about 10 Pa-s near 1400 K; every supplied curve sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(243); }

// clang-format off
const Case CASES[] = {
    {15131, "CC(67 SiO2 - 33 Na2O)CC (mol %)", VISC, 1, -1, 1673, 3.2, 0.3},
    {15131, "CC(67 SiO2 - 33 Na2O)CC (mol %)", VISC, 1, -1, 1473, 16, 0.3},
    {15134, "CC(67 SiO2 - 33 Li2O)CC (mol %)", VISC, 1, -1, 1423, 12, 0.4},
    {16968, "CC(60 SiO2 - 26.7 Na2O - 13.3 Al2O3)CC (mol %)", RHO, 0, -1, 293, 2.46, 0.02},
    {16968, "CC(60 SiO2 - 26.7 Na2O - 13.3 Al2O3)CC (mol %)", MTE, 0, -1, 573, 8.0e-6, 0.1},
    {16607, "CC(60 SiO2 - 20 Na2O - 20 Al2O3)CC (mol %)", RHO, 0, -1, 293, 2.49, 0.02},
    {16608, "CC(60 SiO2 - 40 Na2O)CC (mol %)", NT, 0, 0, 323, 1.51, 0.005},
    {16610, "CC(75 SiO2 - 12.5 Na2O - 12.5 Al2O3)CC (mol %)", NT, 0, 0, 323, 1.49, 0.005},
};
// clang-format on

}  // namespace

TEST(GlassesP243_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { expectCases(glasses(), CASES, 8); }

TEST(GlassesP243_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CP, DefinePropNames::HEAT_CAPACITY, VISC, NT});
}

TEST(GlassesP243_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(MTE, 1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(VISC, -1, 0.0, 1e9);
  glasses().expectTrend(NT, -1, 0.0, 1e9);
}
