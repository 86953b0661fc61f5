// The slags of zDefineComplexOxidesP32 against well-established values of
// their class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& slags() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(32, 32), 54, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Viscosities in Pa-s, resistivities in ohm-m (the high-titania slags
// conduct electronically, about 1e4 S/m).
const Case CASES[] = {
    {16470,
     "41 CC(SiO2)CC - 7.2 MgO - 14 CaO - 9 CC(Al2O3)CC - 3 CC(K2O)CC - 1.3 CC(Na2O)CC - 20 CC(Fe2O3)CC - 16 Fe (wt %)",
     ETA, 1, -1, 1600, 1.5, 0.5},
    {16507, "43 CC(SiO2)CC - 28 CaO - 16 CC(Na2O)CC - 1 CC(K2O)CC - 6 CC(F2)CC - 4 FeO - 2 CC(B2O3)CC (wt %)", ETA, 1,
     -1, 1573, 0.35, 0.4},  // mold flux
    {16537, "25 CC(SiO2)CC - 30 FeO - 16 ZnO - 8 CaO - 8 MgO - 5 CaS - 4 CC(Al2O3)CC - 2 CC(Fe2O3)CC - 2 PbO (wt %)",
     ETA, 1, -1, 1550, 0.16, 0.4},  // lead smelting slag
    {16859, "64.6 CC(TiO2)CC - 15 FeO - 12.4 CC(Ti2O3)CC - 1 CaO - 3 CC(SiO2)CC - 2 MgO - 2 CC(Al2O3)CC (wt %) slag",
     RES, 0, -1, 1750, 1.2e-4, 0.4},
};

}  // namespace

TEST(ComplexOxidesP32_HandbookValues, SlagValuesAgree) { ComplexOxidesTest::expectHandbookCases(slags(), CASES, 4); }

TEST(ComplexOxidesP32_HandbookValues, SuppliedCurvesHaveTheirSign) { slags().expectNonNegative({ETA, RES}); }

// Viscosities fall with temperature.
TEST(ComplexOxidesP32_HandbookValues, SuppliedViscositiesFall) { slags().expectTrend(ETA, -1, 0.002, 1e9); }
