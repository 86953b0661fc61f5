// The slags of zDefineComplexOxidesP31 against well-established values of
// their melts' class, and the supplied curves sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/ComplexOxidesTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& slags() {
  static const HandbookCheck::Family f(ComplexOxidesTest::classNames(31, 31), 81, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Viscosities in Pa-s.
const Case CASES[] = {
    {17316, "18.75 CaO - 25 CC(FetO)CC - 18.75 MgO - 37.5 CC(SiO2)CC (wt %) slag", ETA, 1, -1, 1773, 0.1, 0.4},
    {16689, "44.2 FeO - 17.8 CC(Fe2O3)CC - 38 CC(SiO2)CC (wt %) slag", ETA, 1, -1, 1773, 0.12, 0.5},  // iron silicate
    {16948, "61 FeO - 29 CC(SiO2)CC - 6 CC(Fe2O3)CC - 2.5 CC(Al2O3)CC (wt %) slag", ETA, 1, -1, 1473, 0.1, 0.4},
    {16951, "55.7 CaO - 9.3 CC(SiO2)CC - 30 CC(Al2O3)CC - 5 MgO (wt %) slag", ETA, 1, -1, 1773, 0.25, 0.4},  // ladle
    {16959,
     "26 CaO - 28 CC(SiO2)CC - 8 CC(Al2O3)CC - 12 CC(TiO2)CC - 11 CC(CaF2)CC - 8 CC(Na2O)CC - 4 BaO - 3 MgO (wt %)",
     ETA, 1, -1, 1523, 0.3, 0.4},  // mold flux
    {16793, "30 CaO - 25.5 CC(SiO2)CC - 14.3 CC(Al2O3)CC - 7.6 MgO - 22.6 CC(FetO)CC (wt %) slag", ETA, 1, -1, 1773,
     0.12, 0.4},
    {16462, "52 CC(SiO2)CC - 8 MgO - 16 CaO - 13 CC(Al2O3)CC - 3 CC(K2O)CC - 1 CC(Na2O)CC - 3.8 Fe (wt %)", ETA, 1, -1,
     1573, 5.0, 0.5},  // siliceous copper slag
};

}  // namespace

TEST(ComplexOxidesP31_HandbookValues, MeltValuesAgree) { ComplexOxidesTest::expectHandbookCases(slags(), CASES, 7); }

TEST(ComplexOxidesP31_HandbookValues, SuppliedCurvesHaveTheirSign) { slags().expectNonNegative({ETA}); }

// Viscosities fall with temperature.
TEST(ComplexOxidesP31_HandbookValues, SuppliedCurvesRunTheRightWay) { slags().expectTrend(ETA, -1, 0.002, 1e9); }
