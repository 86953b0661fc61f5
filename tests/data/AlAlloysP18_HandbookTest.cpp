// Aluminium alloy 2618 against handbook values at room temperature and
// after long holds at temperature, and its supplied isochronous curves
// against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(18); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 2618 density 2.76
// g/cm3, modulus 74.5 GPa, mean expansion 22.3e-6 1/K from 20 C to 100 C;
// T61 forgings 440 / 370 MPa tensile / yield strength at room temperature
// and, after 10,000 h at temperature, 345 MPa tensile at 150 C, 220 at
// 205 C and 90 at 260 C.
const Case CASES[] = {
    {42, "2618", RHO, 0, -1, 293, 2.76, 0.01},    {42, "2618", E, 0, -1, 293, 74.5, 0.02},
    {42, "2618", MTE, 0, -1, 373, 22.3e-6, 0.02}, {42, "2618", UTS, 0, 0, 298, 440.0, 0.02},
    {42, "2618", YS, 0, 0, 298, 370.0, 0.02},     {42, "2618", UTS, 0, 1, 423, 345.0, 0.03},
    {42, "2618", UTS, 0, 1, 478, 220.0, 0.03},    {42, "2618", UTS, 0, 1, 533, 90.0, 0.05},
};

}  // namespace

TEST(AlAlloysP18Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// The isochronous curves worked out here stay positive and rise with
// strain; the long-hold yield lies below the tensile strength.
TEST(AlAlloysP18Handbook, SuppliedCurvesFollowTheirTrend) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 161);
}
