// The alloyed gray, pearlitic and flake-graphite irons of
// zDefineCastIronsP11 against well-established handbook values: density,
// conductivity, expansion, modulus and tensile strength, the thesis's own
// conductivity, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloyedAndFlake() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(11, 11), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const DIESEL = "Gray iron (3.4 C - 1.6 Si - 0.5 Cr - 0.4 Mo - 0.1 Ni - 0.1 Cu - 0.6 Mn (wt %))";
const char* const HB_247 = "Gray iron (3.3 C - 2.1 Si - 0.7 Mn - 0.3 Cr - 0.3 Mo (wt %))";
const char* const HB_225 = "Gray iron (3.7 C - 1.9 Si - 0.7 Mn - 0.3 Cr - 0.3 Mo (wt %))";
const char* const THESIS = "Gray iron (3.7 C - 1.9 Si - 0.7 Mn - 0.4 Cr - 0.3 Ni - 0.3 Mo (wt %))";
const char* const DUCTILE = "Pearlitic ductile iron (2.9 C - 2.6 Si - 2.2 Ni (wt %))";
const char* const IRON_A = "Pearlitic gray iron (3.1 C - 2.3 Si - 0.7 Mn - 0.7 P - 0.1 Ni - 0.1 Cr - 0.1 S (wt %))";
const char* const HIGH_C = "Flake graphite (3.9 C - 1 Si - 0.7 Mn (wt %))";
const char* const LOW_C = "Flake graphite (3 C - 2 Si - 0.7 Mn (wt %))";
const char* const MO = "Flake graphite (3.9 C - 1 Si - 1 Mo - 0.7 Mn (wt %))";

const Case CASES[] = {
    // Densities: pearlitic ductile iron 7.1 g/cm3, flake irons 7.05 to
    // 7.25 by carbon (the series takes 7.15).
    {9314, DUCTILE, RHO, 0, -1, 293.15, 7.1, 0.01},
    {349, HIGH_C, RHO, 0, -1, 293, 7.05, 0.02},
    {350, LOW_C, RHO, 0, -1, 293, 7.25, 0.02},
    // Conductivity of gray iron 44 W/m-K at HB 247, about 55 for a 3.9 C
    // iron; mean expansion 12.5e-6 /K from 20 to 500 C.
    {343, HB_247, K, 0, 0, 293, 0.44, 0.08},
    {349, HIGH_C, K, 0, -1, 293, 0.55, 0.08},
    {9294, IRON_A, MTE, 0, -1, 773, 12.5e-6, 0.06},
    // Modulus by hardness: 115 GPa at HB 218, 110 at HB 225.
    {342, DIESEL, E, 0, -1, 293, 115.0, 0.06},
    {344, HB_225, E, 0, -1, 293, 110.0, 0.06},
    // Tensile strength: a 3.9 C flake iron like class 25 to 30 (about 200
    // MPa), the Mo iron like class 40 (290 MPa).
    {349, HIGH_C, UTS, 0, -1, 293, 200.0, 0.1},
    {351, MO, UTS, 0, -1, 293, 290.0, 0.05},
};

}  // namespace

TEST(CastIronsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, alloyedAndFlake().expectAgreeing(CASES));
}

// The source's own: the thesis's lot conducts 55 W/m-K at 20 C, 14 % above
// a 219 HB gray iron's 48.
TEST(CastIronsP11_HandbookValues, DeviationsAreTheSourcesOwn) {
  alloyedAndFlake().expectSourcesOwn({347, THESIS, K, 0, 1, 293, 0.48, 0.1, Q});
}

// The supplied curves stay positive; densities, moduli, strength and
// conductivity fall with temperature, the expansion coefficients rise.
TEST(CastIronsP11_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = alloyedAndFlake();
  f.expectNonNegative({RHO, K, CP, DIF, MTE, CTE, DLL, E, UTS});
  for (int p : {RHO, E, UTS, K}) f.expectTrend(p, -1, 0.002, 1000);
  for (int p : {MTE, CTE, CP}) f.expectTrend(p, 1, 0.002, 1000);
}
