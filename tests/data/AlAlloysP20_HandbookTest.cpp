// Aluminium alloy 3004 against handbook values at room temperature and
// above, and its supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(20); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 3004 density 2.72
// g/cm3, modulus 69 GPa, mean expansion about 23e-6 1/K from 20 C to 100 C,
// thermal conductivity 162 W/m-K and specific heat 893 J/kg-K in the O
// temper, so a diffusivity of 0.667 cm2/s; rod after a 10,000 h hold: O 180
// MPa tensile and 69 MPa yield at room temperature, 150 MPa tensile at
// 150 C; H34 240 and 200 MPa, H38 285 and 250 MPa; the stress-strain curve
// of H34 rod starts at its 201 MPa yield.
const Case CASES[] = {
    {44, "3004", RHO, 0, -1, 293, 2.72, 0.01},    {44, "3004", E, 0, -1, 293, 69.0, 0.02},
    {44, "3004", MTE, 0, -1, 373, 23.2e-6, 0.03}, {44, "3004", CTE, 0, -1, 293, 23.0e-6, 0.06},
    {44, "3004", K, 0, -1, 293, 1.62, 0.03},      {44, "3004", CP, 0, -1, 293, 0.2134, 0.03},
    {44, "3004", DIF, 0, -1, 293, 0.667, 0.03},   {44, "3004", UTS, 0, 0, 298, 180.0, 0.03},
    {44, "3004", YS, 0, 0, 298, 69.0, 0.04},      {44, "3004", UTS, 0, 0, 423, 150.0, 0.05},
    {44, "3004", UTS, 0, 2, 298, 240.0, 0.03},    {44, "3004", YS, 0, 2, 298, 200.0, 0.03},
    {44, "3004", UTS, 0, 3, 298, 285.0, 0.03},    {44, "3004", YS, 0, 3, 298, 250.0, 0.03},
    {44, "3004", SSC, 1, 0, 0, 201.0, 0.02},
};

}  // namespace

TEST(AlAlloysP20Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// Strength falls with temperature and the yield lies below the tensile
// strength in every temper; the solid conducts better as it warms to about
// 700 K, as the alloy's recommended values do.
TEST(AlAlloysP20Handbook, StrengthFallsConductivityRises) {
  alloy().expectYieldBelowTensile();
  alloy().expectTrend(UTS, -1, 0.005, 643.16);
  alloy().expectTrend(YS, -1, 0.005, 643.16);
  alloy().expectTrend(K, 1, 0.001, 700);
}

// The isochronous curves supplied stay positive and rise with strain.
TEST(AlAlloysP20Handbook, SuppliedIsochronousCurvesRise) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 61);
}
