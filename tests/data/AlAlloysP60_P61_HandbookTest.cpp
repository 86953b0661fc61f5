// Casting alloys 249.0 to 332.0 (zDefineAlAlloysP60 and P61) against
// handbook values at room temperature and above, and their supplied curves
// against their plain trend.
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

// ASM Handbook vol. 2: densities of 2.81, 2.79 and 2.76 g/cm3 and mean
// expansion from 20 C to 100 C of 22.9e-6, 21.5e-6 and 20.7e-6 1/K of
// 295.0, 319.0 and 332.0; 295.0-T6 sand castings 250 MPa tensile and
// 165 MPa yield strength at room temperature, which the strengths after
// 10,000 h keep there; 319.0's modulus of 74 GPa, at 400 F about 90% of
// that, and 319.0-T5 sand castings 205 MPa tensile and 180 MPa yield
// strength at room temperature (within 2.5%), which the holds keep;
// 332.0-T5 248 MPa tensile and 193 MPa yield strength at room temperature,
// whatever the hold.
const Case ALLOYS_295_TO_332[] = {
    {99, "295.0", RHO, 0, -1, 293, 2.81, 0.005},  {99, "295.0", MTE, 0, -1, 373, 22.9e-6, 0.01},
    {99, "295.0", UTS, 0, 0, 293, 250.0, 0.01},   {99, "295.0", YS, 0, 0, 293, 165.0, 0.01},
    {100, "319.0", RHO, 0, -1, 293, 2.79, 0.005}, {100, "319.0", MTE, 0, -1, 373, 21.5e-6, 0.01},
    {100, "319.0", E, 0, -1, 293, 74.0, 0.01},    {100, "319.0", E, 0, -1, 477.59, 0.9 * 74.0, 0.03},
    {100, "319.0", UTS, 1, 0, 293, 205.0, 0.025}, {100, "319.0", YS, 1, 2, 293, 180.0, 0.015},
    {101, "332.0", RHO, 0, -1, 293, 2.76, 0.005}, {101, "332.0", MTE, 0, -1, 373, 20.7e-6, 0.01},
    {101, "332.0", UTS, 0, 0, 293, 248.0, 0.005}, {101, "332.0", YS, 0, 2, 293, 193.0, 0.005},
};

const HandbookCheck::Family& p60() { return AlAlloysTest::handbookClass(60); }
const HandbookCheck::Family& p61() { return AlAlloysTest::handbookClass(61); }

}  // namespace

TEST(AlAlloysP60_P61Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p60(), ALLOY_249);
  AlAlloysTest::expectHandbookCases(p61(), ALLOYS_295_TO_332);
}

// 249.0: strength falls with temperature to 400 F (the source's first
// piece, which every hold shares shifted, rises by 0.01 MPa from 298 K to
// 301 K), rupture and creep strength with time and their master curves
// with the parameter; the shear and bulk modulus fall and stay positive;
// the 12 supplied isochronous curves stay positive and rise with strain,
// and every yield lies below the tensile strength of its hold.
TEST(AlAlloysP60_P61Handbook, TheTrendsOf249) {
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

// 295.0 to 332.0: strength falls with temperature to 370 C, creep strength
// with time; the density falls and the coefficient of expansion rises as
// the metal warms; the moduli fall; the T7 casting's conductivity of 319.0
// rises with temperature and its diffusivity stays positive; the 9
// supplied isochronous curves of 295.0 stay positive and rise with strain,
// and every yield lies below the tensile strength of its hold.
TEST(AlAlloysP60_P61Handbook, TheTrendsOf295To332) {
  const HandbookCheck::Family& f = p61();
  f.expectTrend(UTS, -1, 0.0, 643.16);
  f.expectTrend(YS, -1, 0.0, 643.16);
  f.expectTrend(SR, -1, 0.0, 1000);
  f.expectTrend(CS, -1, 0.0, 1000);
  f.expectTrend(RHO, -1, 0.0, 573.16);
  f.expectTrend(CTE, 1, 0.0, 573.16);
  f.expectTrend(E, -1, 0.001, 773.16);
  f.expectTrend(G, -1, 0.001, 773.16);
  f.expectTrend(B, -1, 0.001, 773.16);
  f.expectTrend(K, 1, 0.0, 723.16);
  f.expectNonNegative({UTS, YS, SR, CS, RHO, CTE, DLL, E, G, B, K, DIF});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 9);
}
