// The compacted graphite and malleable irons of zDefineCastIronsP15
// against well-established handbook values: density, conductivity,
// expansion, modulus and strength, the 2002 study's own resistivity, and
// the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int SN = DefinePropNames::FATIGUE_S_N_CURVE;

const HandbookCheck::Family& compactedAndMalleable() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(15, 15), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const NI36 = "Compact vermicular iron (2.1 C - 1.9 Si - 0.4 Mn - 36 Ni (wt %))";
const char* const FERRITIC = "Compacted ferritic graphitic iron (3.5 C - 2.5 Si (wt %))";
const char* const THERMOPHYSICAL = "Compacted graphitic iron (3.7 C - 2.3 Si - 0.6 Mn - 0.5 Ni - 0.6 Cu (wt %))";
const char* const MELT_1 = "Compacted graphitic iron (3.6 C - 2.3 Si - 0.6 Mn - 0.6 Cu - 0.16 Sn (wt %)) CE = 4.35";
const char* const M32510 = "Malleable cast iron grade 32510";
const char* const M48004 = "Malleable cast iron grade 48004";

const Case CASES[] = {
    // A 36 Ni iron's mean expansion 5e-6 /K, modulus about 120 GPa.
    {377, NI36, MTE, 0, -1, 373, 5.0e-6, 0.05},
    {377, NI36, E, 0, -1, 293.15, 120.0, 0.08},
    // Compacted graphite iron: 40 to 45 W/m-K, ferritic about 330 MPa,
    // pearlitic 420 MPa and 145 GPa, 7.1 g/cm3.
    {9284, FERRITIC, K, 0, -1, 293.15, 0.42, 0.06},
    {9284, FERRITIC, UTS, 0, -1, 293, 330.0, 0.05},
    {378, THERMOPHYSICAL, K, 0, -1, 293, 0.40, 0.06},
    {378, THERMOPHYSICAL, RHO, 0, -1, 293, 7.1, 0.01},
    {379, MELT_1, UTS, 0, -1, 293, 420.0, 0.05},
    {379, MELT_1, E, 0, -1, 293, 145.0, 0.05},
    {379, MELT_1, K, 0, -1, 293, 0.38, 0.08},
    // Malleable iron 7.27 g/cm3 ferritic, 7.3 pearlitic.
    {9280, M32510, RHO, 0, -1, 293.15, 7.27, 0.01},
    {9281, M48004, RHO, 0, -1, 293.15, 7.3, 0.01},
};

}  // namespace

TEST(CastIronsP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, compactedAndMalleable().expectAgreeing(CASES));
}

// The source's own: the 2002 study's resistivity, a third of compacted
// graphite iron's 0.5 micro-ohm-m at 20 C.
TEST(CastIronsP15_HandbookValues, DeviationsAreTheSourcesOwn) {
  compactedAndMalleable().expectSourcesOwn({378, THERMOPHYSICAL, RES, 0, -1, 293, 5.0e-7, 0.2, Q});
}

// The supplied curves stay positive; strengths and moduli fall with
// temperature, the specific heat rises but through the eutectoid change;
// stress-life curves fall with the number of cycles.
TEST(CastIronsP15_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = compactedAndMalleable();
  f.expectNonNegative({RHO, K, CP, DIF, MTE, E, UTS, YS, SN});
  for (int p : {E, UTS, YS}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectTrend(CP, 1, 0.002, 1000);
  f.forEachSuppliedCurve({SN}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.0001);
  });
}
