// The alloyed flake-graphite irons of zDefineCastIronsP12 against
// well-established handbook values: density, conductivity, expansion,
// modulus and tensile strength, the series' own expansion coefficient, and
// the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& flakeGraphite() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(12, 12), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const MO_3C = "Flake graphite (3 C - 2 Si - 1 Mo - 0.7 Mn (wt %))";
const char* const MO_CR_39C = "Flake graphite (3.9 C - 1 Si - 0.3 Mo - 0.7 Cr - 0.7 Mn (wt %))";
const char* const CR_NI_3C = "Flake graphite (3 C - 2 Si - 1 Cr - 1 Ni - 0.7 Mn (wt %))";
const char* const CR_V_39C = "Flake graphite (3.9 C - 1.4 Si - 0.3 Cr - 0.7 V - 0.7 Mn (wt %))";

const Case CASES[] = {
    // Pearlitic gray iron 7.1 to 7.2 g/cm3; conductivity about 46 W/m-K on
    // a 3 C base and 50 on a 3.9 C base; mean expansion 12.5e-6 /K from 20
    // to 500 C.
    {352, MO_3C, RHO, 0, -1, 293, 7.15, 0.02},
    {352, MO_3C, K, 0, -1, 293, 0.46, 0.08},
    {353, MO_CR_39C, K, 0, -1, 293, 0.50, 0.08},
    {353, MO_CR_39C, MTE, 0, -1, 773, 12.5e-6, 0.06},
    // Modulus of a high-strength alloyed gray iron about 145 GPa, of a
    // 3.9 C iron about 120; tensile strength like class 55 (380 MPa) for the
    // 3 C Mo iron and class 35 (250 MPa) for the 3.9 C Cr-V iron.
    {356, CR_NI_3C, E, 0, -1, 293, 145.0, 0.08},
    {359, CR_V_39C, E, 0, -1, 293, 120.0, 0.06},
    {352, MO_3C, UTS, 0, -1, 293, 380.0, 0.05},
    {359, CR_V_39C, UTS, 0, -1, 293, 250.0, 0.05},
};

}  // namespace

TEST(CastIronsP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, flakeGraphite().expectAgreeing(CASES));
}

// The source's own: the series' expansion coefficient, the slope of its
// mean coefficient's product with T - 293 K, reaches 19e-6 /K at 700 C,
// where gray iron's is about 15.5e-6.
TEST(CastIronsP12_HandbookValues, DeviationsAreTheSourcesOwn) {
  flakeGraphite().expectSourcesOwn({352, MO_3C, CTE, 0, -1, 973, 15.5e-6, 0.1, Q});
}

// The supplied curves stay positive; densities, moduli, strength and
// conductivity fall with temperature, the expansion coefficients rise.  The
// 3 C irons' strength (356, 358, 360) rises a little to 300 C first, as the
// quoted 3 C Mo iron's does.
TEST(CastIronsP12_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = flakeGraphite();
  f.expectNonNegative({RHO, K, MTE, CTE, E, UTS});
  for (int p : {RHO, E, K}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectTrend(UTS, -1, 0.002, 1000, {356, 358, 360});
  for (int p : {MTE, CTE}) f.expectTrend(p, 1, 0.002, 1000);
}
