// Aluminium alloy 3003 against handbook values at room temperature and
// above, and its supplied isochronous curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(19); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 3003 density 2.73
// g/cm3, modulus 68.9 GPa, mean expansion 23.2e-6 1/K from 20 C to 100 C,
// thermal conductivity 159 to 163 W/m-K in the strain-hardened tempers,
// specific heat 893 J/kg-K; O-temper rod 110 MPa tensile strength at room
// temperature and 75 MPa at 150 C after exposure.  The source's specific
// heat at 293 K is 6% higher.
const Case CASES[] = {
    {43, "3003", RHO, 0, 0, 293, 2.73, 0.01},     {43, "3003", E, 0, -1, 293, 68.9, 0.02},
    {43, "3003", MTE, 0, 0, 373, 23.2e-6, 0.03},  {43, "3003", K, 0, 0, 293, 1.61, 0.03},
    {43, "3003", CP, 0, 0, 293, 0.2134, 0.03, Q}, {43, "3003", UTS, 0, 0, 298, 110.0, 0.03},
    {43, "3003", UTS, 0, 0, 423, 75.0, 0.05},
};

}  // namespace

TEST(AlAlloysP19Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// The isochronous curves worked out here stay positive and rise with
// strain; the yield lies below the tensile strength.
TEST(AlAlloysP19Handbook, SuppliedCurvesFollowTheirTrend) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 260);
}
