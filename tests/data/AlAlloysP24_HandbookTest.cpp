// Aluminium alloy 5052 against handbook values at room temperature and
// above, and its supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(24); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5052 density 2.68
// g/cm3, modulus 70.3 GPa, mean expansion 23.8e-6 1/K from 20 C to 100 C,
// thermal conductivity 138 W/m-K of the O temper at room temperature; after
// 10,000 h O 195 MPa tensile and 90 MPa yield, H32 230 and 193 MPa, H38 290
// and 255 MPa at room temperature, and the H tempers 115 and 60 MPa at
// 260 C.
const Case CASES[] = {
    {49, "5052", RHO, 0, -1, 293, 2.68, 0.01}, {49, "5052", MTE, 0, -1, 373, 23.8e-6, 0.01},
    {49, "5052", E, 0, -1, 293, 70.3, 0.01},   {49, "5052", K, 0, 0, 300, 1.38, 0.02},
    {49, "5052", UTS, 0, 0, 298, 195.0, 0.02}, {49, "5052", YS, 0, 0, 298, 90.0, 0.02},
    {49, "5052", UTS, 1, 0, 298, 230.0, 0.02}, {49, "5052", YS, 1, 0, 298, 193.0, 0.02},
    {49, "5052", UTS, 3, 0, 298, 290.0, 0.02}, {49, "5052", YS, 3, 0, 298, 255.0, 0.02},
    {49, "5052", UTS, 3, 0, 533, 115.0, 0.05}, {49, "5052", YS, 1, 0, 533, 60.0, 0.05},
};

}  // namespace

TEST(AlAlloysP24Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// Strength falls with temperature, rupture strength and the S-N curves with
// time; the metal expands faster and grows less dense as it warms, the
// annealed alloy conducts better; the stress-strain curves stay positive.
TEST(AlAlloysP24Handbook, StrengthFallsExpansionRises) {
  AlAlloysTest::expectHeldCreepAndExpansionTrends(alloy());
  alloy().expectTrend(K, 1, 0.001, 300);
  alloy().expectYieldBelowTensile();
  alloy().expectNonNegative({DefinePropNames::TRUE_STRESS_TRUE_STRAIN, K});
}

// The isochronous curves supplied stay positive and rise with strain.
TEST(AlAlloysP24Handbook, SuppliedIsochronousCurvesRise) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 31);
}
