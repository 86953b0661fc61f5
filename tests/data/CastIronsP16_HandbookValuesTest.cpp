// The silicon-molybdenum ductile irons of zDefineCastIronsP16 against
// well-established handbook values: density, conductivity, tensile
// properties at room and elevated temperature and rupture strength, the
// 2012 study's own conductivity, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int SR = DefinePropNames::STRESS_RUPTURE;

const HandbookCheck::Family& siliconMolybdenum() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(16, 16), 15, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const SI25 = "2.5% Si ductile iron (3.4 C - 2.5 Si - 0.4 Mn - 0.3 Mo (wt %))";
const char* const SI3 = "3% Si ductile iron (3.5 C - 2.8 Si - 0.3 Mn - 1 Mo (wt %))";
const char* const SI4 = "4% Si ductile iron (3.2 C - 4 Si - 0.3 Mn (wt %))";
const char* const SI4_MO05 = "4% Si ductile iron (3.2 C - 4 Si - 0.3 Mn - 0.5 Mo (wt %))";
const char* const SI4_MO1 = "4% Si ductile iron (3.2 C - 4 Si - 0.3 Mn - 1 Mo (wt %))";
const char* const SI4_MO24 = "4% Si ductile iron (3.2 C - 4 Si - 0.3 Mn - 2.4 Mo (wt %))";

const Case CASES[] = {
    // Normalized pearlitic ductile iron (100-70-03): about 800 MPa and
    // 500 MPa yield, still about 470 MPa at 500 C; austempered at 300 C
    // (ADI 1400-1100): 1400 MPa and 1100 MPa yield.
    {10213, SI25, UTS, 0, -1, 293, 800.0, 0.06},
    {10213, SI25, YS, 0, -1, 293, 500.0, 0.08},
    {10213, SI25, UTS, 0, -1, 773, 470.0, 0.1},
    {10213, SI25, UTS, 1, -1, 293, 1400.0, 0.06},
    {10213, SI25, YS, 1, -1, 293, 1100.0, 0.08},
    // Ferritic silicon-molybdenum ductile iron: about 7.1 g/cm3 and
    // 0.25-0.30 W/cm-K; the 3 % Si iron about 520 MPa with 15 %
    // elongation, the 4 % Si irons 560 to 650 MPa with 470 MPa yield and
    // 10 % to 15 % elongation, about 300 MPa and 250 MPa yield at 1000 F
    // (SiMo 4-0.5); rupture at 1300 F and 500 h about 17 MPa.
    {9287, SI3, RHO, 0, -1, 293, 7.1, 0.015},
    {9288, SI4, RHO, 0, -1, 293, 7.1, 0.02},
    {9287, SI3, K, 0, -1, 293, 0.30, 0.08},
    {9293, SI4_MO24, K, 0, -1, 293, 0.26, 0.08},
    {9287, SI3, UTS, 0, -1, 293, 520.0, 0.06},
    {9287, SI3, EL, 0, -1, 293, 15.0, 0.15},
    {9288, SI4, UTS, 0, -1, 293, 560.0, 0.05},
    {9288, SI4, YS, 0, -1, 293, 470.0, 0.06},
    {9288, SI4, EL, 0, -1, 293, 13.0, 0.15},
    {9289, SI4_MO05, UTS, 0, -1, 293, 600.0, 0.05},
    {9289, SI4_MO05, UTS, 0, -1, 811, 300.0, 0.12},
    {9289, SI4_MO05, YS, 0, -1, 811, 250.0, 0.12},
    {9289, SI4_MO05, SR, 0, 0, 500, 17.0, 0.2},
    {9290, SI4_MO1, UTS, 0, -1, 293, 620.0, 0.05},
};

}  // namespace

TEST(CastIronsP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(19, siliconMolybdenum().expectAgreeing(CASES));
}

// The source's own: the conductivity the 2012 study's pearlitic iron takes
// from its tensile strength, 0.25 W/cm-K at 20 C, a fifth under a pearlitic
// ductile iron's 0.31.
TEST(CastIronsP16_HandbookValues, DeviationsAreTheSourcesOwn) {
  siliconMolybdenum().expectSourcesOwn({10213, SI25, K, 0, -1, 293, 0.31, 0.15, Q});
}

// The supplied curves stay positive; strengths fall with temperature,
// yields under the tensile strengths, and the conductivity rises; rupture
// lines and master curves fall with time and parameter.
TEST(CastIronsP16_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = siliconMolybdenum();
  f.expectNonNegative({K, UTS, YS, EL, SR});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1100);
  f.expectTrend(K, 1, 0.002, 800);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({SR}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001, NAN, true);
  });
}
