// The casting alloys 206.0, 208.0, 224.0 and 242.0 (zDefineAlAlloysP57 to
// P59) against handbook values at room temperature and above, and their
// supplied curves against their plain trend.
#include <gtest/gtest.h>

#include "data/AlAlloysHandbookSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION, CYS = DefinePropNames::COMP_YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

// ASM Handbook vol. 2: 206.0 density 2.80 g/cm3 and mean expansion
// 19.3e-6 1/K from 20 C to 100 C; 208.0 2.79 g/cm3 and 22.0e-6 1/K, modulus
// about 71 GPa.
const Case ALLOYS_206_208[] = {
    {2954, "206.0", RHO, 0, -1, 293, 2.80, 0.005}, {2954, "206.0", MTE, 0, -1, 373, 19.3e-6, 0.01},
    {95, "208.0", RHO, 0, -1, 293, 2.79, 0.005},   {95, "208.0", MTE, 0, -1, 373, 22.0e-6, 0.01},
    {95, "208.0", E, 0, -1, 293, 71.0, 0.02},
};

// ASM Handbook vol. 2 and the aluminium-alloys data book: 224.0 density
// 2.81 g/cm3, which the expansion keeps to 2.80 at 100 C; 224.0-T7 sand
// castings 380 MPa tensile and 275 MPa yield strength at room temperature:
// the source's castings are stronger (420 MPa after 1,000 h), and the yield
// strength taken from that tensile strength with the handbook's ratio with
// them.
const Case ALLOY_224[] = {
    {96, "224.0", RHO, 0, 0, 293, 2.81, 0.001},
    {96, "224.0", RHO, 0, 0, 373.15, 2.80, 0.002},
    {96, "224.0", UTS, 1, 3, 293, 380.0, 0.05, HandbookCheck::Source::QUOTED},
    {96, "224.0", YS, 1, 3, 293, 275.0, 0.05, HandbookCheck::Source::FROM_QUOTED, UTS},
};

// ASM Handbook vol. 2: 242.0 density 2.81 g/cm3 and mean expansion
// 22.5e-6 1/K from 20 C to 100 C, modulus about 71 GPa; T571 permanent mold
// castings 275 MPa tensile and 234 MPa yield strength, T77 sand castings
// 205 and 160 MPa at room temperature.
const Case ALLOY_242[] = {
    {97, "242.0", RHO, 0, -1, 293, 2.81, 0.002}, {97, "242.0", MTE, 0, -1, 373, 22.5e-6, 0.01},
    {97, "242.0", E, 0, -1, 293, 71.0, 0.02},    {97, "242.0", UTS, 0, 0, 293, 275.0, 0.01},
    {97, "242.0", YS, 0, 0, 293, 234.0, 0.01},   {97, "242.0", UTS, 1, 0, 293, 205.0, 0.01},
    {97, "242.0", YS, 1, 0, 293, 160.0, 0.01},
};

const HandbookCheck::Family& p57() { return AlAlloysTest::handbookClass(57); }
const HandbookCheck::Family& p58() { return AlAlloysTest::handbookClass(58); }
const HandbookCheck::Family& p59() { return AlAlloysTest::handbookClass(59); }

/// The number of supplied curves of a class among the properties.
int suppliedCurves(const HandbookCheck::Family& f, const std::vector<int>& properties) {
  int supplied = 0;
  f.forEachSuppliedCurve(properties, [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  return supplied;
}

}  // namespace

TEST(AlAlloysP57_P59Handbook, ValuesAgreeWithTheHandbook) {
  AlAlloysTest::expectHandbookCases(p57(), ALLOYS_206_208);
  AlAlloysTest::expectHandbookCases(p58(), ALLOY_224);
  AlAlloysTest::expectHandbookCases(p59(), ALLOY_242);
}

// 206.0, 208.0 and 242.0 carry only the sources' own curves.
TEST(AlAlloysP57_P59Handbook, TheSourcesOwnCurvesOnly) {
  const std::vector<int> all = {DLL, CTE, MTE, RHO, CP, DIF, E, G, NU, B, UTS, YS, SR, CS, IC};
  EXPECT_EQ(0, suppliedCurves(p57(), all));
  EXPECT_EQ(0, suppliedCurves(p59(), all));
}

// 224.0: the tensile and yield strengths fall with temperature to 370 C
// after every hold, yield below tensile, the compressive yield strength
// falls and the elongation rises; rupture and creep strength fall with
// time; the density falls as the metal warms; the 32 supplied isochronous
// curves stay positive and rise with strain.
TEST(AlAlloysP57_P59Handbook, TheTrendsOf224) {
  const HandbookCheck::Family& f = p58();
  f.expectTrend(UTS, -1, 0.0, 643.16);
  f.expectTrend(YS, -1, 0.0, 643.16);
  f.expectTrend(CYS, -1, 0.0, 450);
  f.expectTrend(EL, 1, 0.0, 450);
  f.expectTrend(SR, -1, 0.0, 1000);
  f.expectTrend(CS, -1, 0.0, 1000);
  f.expectTrend(RHO, -1, 0.0, 373.16);
  f.expectTrend(CTE, 1, 0.0, 373.16);
  f.expectNonNegative({UTS, YS, CYS, EL, SR, CS, RHO, CTE, E});
  AlAlloysTest::expectSuppliedIsochronousCurvesRise(f, 32);
}
