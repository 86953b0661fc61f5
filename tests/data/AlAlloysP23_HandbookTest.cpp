// Aluminium alloy 5050 against handbook values at room temperature and
// above, and its supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(23); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5050 density 2.69
// g/cm3, modulus 69 GPa, mean expansion 23.75e-6 1/K from 20 C to 100 C;
// at room temperature O 145 MPa tensile and 55 MPa yield, H34 190 and 165
// MPa, H38 220 and 200 MPa.
const Case CASES[] = {
    {48, "5050", RHO, 0, -1, 293, 2.69, 0.01}, {48, "5050", MTE, 0, -1, 373, 23.75e-6, 0.01},
    {48, "5050", E, 0, -1, 293, 69.0, 0.03},   {48, "5050", UTS, 0, 0, 298, 145.0, 0.02},
    {48, "5050", YS, 0, 0, 298, 55.0, 0.02},   {48, "5050", UTS, 1, 0, 298, 190.0, 0.02},
    {48, "5050", YS, 1, 1, 298, 165.0, 0.02},  {48, "5050", UTS, 2, 1, 298, 220.0, 0.02},
    {48, "5050", YS, 2, 0, 298, 200.0, 0.02},
};

}  // namespace

TEST(AlAlloysP23Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// Strength falls with temperature, creep strength and the S-N curves with
// time, rupture strength too (the source's H38 master curve is flat at its
// start); the metal expands faster and grows less dense as it warms.
TEST(AlAlloysP23Handbook, StrengthFallsExpansionRises) {
  AlAlloysTest::expectHeldCreepAndExpansionTrends(alloy(), 0.001);
}

// The isochronous curves supplied stay positive and rise with strain.
TEST(AlAlloysP23Handbook, SuppliedIsochronousCurvesRise) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 26);
}
