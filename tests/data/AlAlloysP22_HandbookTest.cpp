// Aluminium alloy 5005 against handbook values at room temperature and
// above, and its supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() { return AlAlloysTest::handbookClass(22); }

// ASM Handbook vol. 2 and the aluminium-alloys data book: 5005 density 2.70
// g/cm3, modulus 68.2 GPa, mean expansion 23.75e-6 1/K from 20 C to 100 C;
// rolled and drawn rod at room temperature O 125 MPa tensile and 40 MPa
// yield, H14 160 and 150 MPa, H18 200 and 195 MPa; annealed alike from
// 260 C, about 55 MPa tensile there.
const Case CASES[] = {
    {47, "5005", RHO, 0, -1, 293, 2.70, 0.01}, {47, "5005", MTE, 0, -1, 373, 23.75e-6, 0.01},
    {47, "5005", E, 0, -1, 293, 68.2, 0.03},   {47, "5005", UTS, 0, 0, 298, 125.0, 0.03},
    {47, "5005", YS, 0, 0, 298, 40.0, 0.03},   {47, "5005", UTS, 0, 1, 298, 160.0, 0.03},
    {47, "5005", YS, 0, 1, 298, 150.0, 0.03},  {47, "5005", UTS, 0, 2, 298, 200.0, 0.03},
    {47, "5005", YS, 0, 2, 298, 195.0, 0.03},  {47, "5005", UTS, 0, 1, 533, 55.0, 0.05},
};

}  // namespace

TEST(AlAlloysP22Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(alloy(), CASES); }

// Strength falls with temperature, and rupture and creep strength and the
// S-N curves with time; the metal expands faster and grows less dense as
// it warms.
TEST(AlAlloysP22Handbook, StrengthFallsExpansionRises) { AlAlloysTest::expectHeldCreepAndExpansionTrends(alloy()); }

// The isochronous curves supplied stay positive and rise with strain.
TEST(AlAlloysP22Handbook, SuppliedIsochronousCurvesRise) {
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(alloy(), 45);
}
