// Casting alloy 249.0 (zDefineAlAlloysP60) against handbook values at room
// temperature and above, and its supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH;

// ASM Handbook vol. 2 and the aluminium-alloys data book: the aluminium-
// copper casting alloys' density of 2.80 g/cm3, modulus 71 GPa and shear
// modulus 26.7 GPa (E / (2 (1 + 0.33))) at room temperature, the modulus
// at 400 F about 90% of that; sand-cast 249.0-T7 476 MPa tensile and
// 414 MPa yield strength at room temperature, which the source's
// strengths after 10 h keep and the longest hold too.
const Case ALLOY_249[] = {
    {98, "249.0", RHO, 0, -1, 293, 2.80, 0.01},  {98, "249.0", E, 0, -1, 293, 71.0, 0.01},
    {98, "249.0", G, 0, -1, 293, 26.7, 0.01},    {98, "249.0", E, 0, -1, 477.59, 0.9 * 71.0, 0.03},
    {98, "249.0", UTS, 0, 1, 297, 476.0, 0.015}, {98, "249.0", YS, 0, 1, 297, 414.0, 0.015},
    {98, "249.0", UTS, 0, 4, 297, 476.0, 0.02},  {98, "249.0", YS, 0, 4, 297, 414.0, 0.02},
};

const HandbookCheck::Family& p60() { return AlAlloysTest::handbookClass(60); }

}  // namespace

TEST(AlAlloysP60Handbook, ValuesAgreeWithTheHandbook) { AlAlloysTest::expectHandbookCases(p60(), ALLOY_249); }

// 249.0: strength falls with temperature to 400 F (the source's first
// piece, which every hold shares shifted, rises by 0.01 MPa from 298 K to
// 301 K), rupture and creep strength with time and their master curves
// with the parameter; the shear and bulk modulus fall and stay positive;
// the 12 supplied isochronous curves stay positive and rise with strain,
// and every yield lies below the tensile strength of its hold.
TEST(AlAlloysP60Handbook, TheTrendsOf249) {
  const HandbookCheck::Family& f = p60();
  f.expectTrend(UTS, -1, 1e-4, 478.16);
  f.expectTrend(YS, -1, 0.0, 478.16);
  f.expectTrend(SR, -1, 0.0, 1000);
  f.expectTrend(CS, -1, 0.0, 1000);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectNonNegative({UTS, YS, SR, CS, G, B});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 12);
}
