// The alloyed gray irons of zDefineCastIronsP10 against well-established
// handbook values: density, conductivity, expansion and modulus at room
// temperature and above, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloyedGrayIrons() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(10, 10), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const CU_05 = "Gray iron (3.2 C - 1.5 Si - 0.5 Cu - 0.6 Mn (wt %))";
const char* const HB_239 = "Gray iron (3.3 C - 2.1 Si - 0.7 Mn - 0.3 Cr - 0.3 Ni (wt %))";
const char* const HB_195 = "Gray iron (3.7 C - 1.9 Si - 0.6 Mn - 0.3 Cr - 0.3 Ni (wt %))";
const char* const NI_RESIST = "Gray iron (Ni-Resist type 1B)";
const char* const DIESEL = "Gray iron (3.5 C - 1.7 Si - 0.5 Cr - 0.6 Ni - 0.6 Cu - 0.6 Mn (wt %))";
const char* const MO_037 = "Gray iron (3.3 C - 1.9 Si - 0.37 Mo - 0.4 Mn (wt %))";
const char* const V_CU = "Gray iron (3.4 C - 1.7 Si - 0.3 V - 1.5 Cu - 0.12 Cr - 0.8 Mn (wt %))";

const Case CASES[] = {
    // Gray iron 7.2 g/cm3 at 20 C, Ni-Resist type 1 about 7.3.
    {319, CU_05, RHO, 0, -1, 293.15, 7.2, 0.01},
    {337, MO_037, RHO, 0, -1, 293, 7.2, 0.01},
    {333, NI_RESIST, RHO, 0, -1, 293.15, 7.3, 0.03},
    // Conductivity: a copper gray iron about 45 W/m-K, Ni-Resist type 1
    // about 39.
    {319, CU_05, K, 0, -1, 293, 0.45, 0.06},
    {333, NI_RESIST, K, 0, -1, 293, 0.39, 0.08},
    // Mean expansion of gray iron 11.5e-6 /K from 20 to 200 C, 12.5e-6 to
    // 500 C.
    {332, HB_195, MTE, 0, -1, 473, 11.5e-6, 0.05},
    {336, DIESEL, MTE, 0, -1, 773, 12.5e-6, 0.06},
    // Modulus by hardness: about 105 GPa at HB 195, 120 at HB 239, 125 at
    // HB 249.
    {332, HB_195, E, 0, -1, 293, 105.0, 0.06},
    {331, HB_239, E, 0, -1, 293, 120.0, 0.06},
    {341, V_CU, E, 0, -1, 293, 125.0, 0.06},
};

}  // namespace

TEST(CastIronsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, alloyedGrayIrons().expectAgreeing(CASES));
}

// The supplied curves stay positive; densities and moduli fall with
// temperature, and so does the conductivity but for the austenitic
// Ni-Resist type 1B and Nicrosilal (333, 335), which rises.
TEST(CastIronsP10_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = alloyedGrayIrons();
  f.expectNonNegative({RHO, K, MTE, CTE, DLL, E});
  for (int p : {RHO, E}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectTrend(K, -1, 0.002, 1000, {333, 335});
  for (int p : {MTE, CTE}) f.expectTrend(p, 1, 0.002, 1000);
}
