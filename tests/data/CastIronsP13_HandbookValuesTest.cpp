// The last flake-graphite irons of the 1987 series (zDefineCastIronsP13)
// against well-established handbook values: density, conductivity,
// expansion, modulus and tensile strength, and the trends of the supplied
// curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& flakeGraphite() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(13, 13), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CR_SN_3C = "Flake graphite (3 C - 2 Si - 1 Cr - 0.1 Sn - 0.7 Mn (wt %))";
const char* const CR_CU_39C = "Flake graphite (3.9 C - 1 Si - 1 Cr - 2.1 Cu - 0.7 Mn (wt %))";
const char* const AL_39C = "Flake graphite (3.9 C - 1 Si - 5.1 Al - 0.7 Mn (wt %))";
const char* const HIGH_SI = "Flake graphite (3 C - 3.7 Si - 0.7 Mn (wt %))";

const Case CASES[] = {
    // Pearlitic gray iron 7.1 to 7.2 g/cm3; conductivity about 50 W/m-K on
    // a 3.9 C base, 36 with 3.7 Si, 33 with 5 Al; mean expansion 12.5e-6 /K
    // from 20 to 500 C.
    {362, CR_SN_3C, RHO, 0, -1, 293, 7.15, 0.02},
    {365, CR_CU_39C, K, 0, -1, 293, 0.50, 0.06},
    {371, HIGH_SI, K, 0, -1, 293, 0.36, 0.1},
    {369, AL_39C, K, 0, -1, 293, 0.33, 0.1},
    {371, HIGH_SI, MTE, 0, -1, 773, 12.5e-6, 0.06},
    // Modulus of a 3.9 C iron about 125 GPa; tensile strength like class
    // 50 (350 MPa) for the 3 C Cr-Sn iron.
    {365, CR_CU_39C, E, 0, -1, 293, 125.0, 0.06},
    {362, CR_SN_3C, UTS, 0, -1, 293, 350.0, 0.05},
};

}  // namespace

TEST(CastIronsP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, flakeGraphite().expectAgreeing(CASES));
}

// The supplied curves stay positive; densities, moduli and conductivity
// fall with temperature, the expansion coefficients rise; the strength
// rises a little to 300 C on most irons, as the quoted Cr-Sn iron's does,
// and falls from there.
TEST(CastIronsP13_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = flakeGraphite();
  f.expectNonNegative({RHO, K, MTE, CTE, E, UTS});
  for (int p : {RHO, E, K}) f.expectTrend(p, -1, 0.002, 1000);
  for (int p : {MTE, CTE}) f.expectTrend(p, 1, 0.002, 1000);
  f.forEachSuppliedCurve({UTS}, [](const Material& m, int, int, int, const BlockOfData& d) {
    const double inner = d.getTemperature(1), top = d.getTemperature(2);
    const double start = DataChecker::value(d, UTS, 293.0), knee = DataChecker::value(d, UTS, inner);
    EXPECT_LT(knee, 1.04 * start) << m.getUniqueID();
    double last = knee;
    for (int k = 1; k <= 40; ++k) {
      const double v = DataChecker::value(d, UTS, inner + (top - inner) * k / 40);
      EXPECT_LT(v, last) << m.getUniqueID();
      last = v;
    }
  });
}
