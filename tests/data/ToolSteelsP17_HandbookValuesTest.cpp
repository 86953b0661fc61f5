// The DuraTech and CarTech grades, E945, ELMAX, QRO 90 SUPREME and TLS
// 2367 of zDefineToolSteelsP17 against well-established handbook values:
// densities, expansion, conductivity and modulus, QRO 90 SUPREME's
// strengths, the makers' own low conductivity of the 20 % Cr powder grade,
// and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p17() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(17, 17), 13, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The 9 % V powder grades 7.41-7.46 g/cm3 and 10.9-11.3e-6 /K to 100 C;
// the 20 % Cr powder grades 7.54-7.6 g/cm3 and 10.4e-6 /K; the 440C kind
// 7.70 g/cm3 and 10.2e-6 /K; the powder high-speed steels 7.98-8.0 g/cm3
// and 10.3-10.5e-6 /K, about 0.24 W/(cm K) and 217 GPa; ELMAX 7.6 g/cm3
// and 230 GPa; the Cr-Mo-V hot-work steels 7.80 g/cm3, 0.33 W/(cm K), 210
// GPa and about 1520 MPa at 20 C, 1220 at 500 C; X38CrMoV5-3 7.80 g/cm3,
// 11.5e-6 /K to 100 C and 13.5e-6 to 600 C.
const Case CASES[] = {
    {2896, "DuraTech NINE", RHO, 0, -1, 293, 7.45, 0.01},
    {2897, "DuraTech 20CV (CarTech CTS 204P Alloy)", RHO, 0, -1, 293, 7.57, 0.01},
    {2897, "DuraTech 20CV (CarTech CTS 204P Alloy)", MTE, 0, -1, 373.15, 10.4e-6, 0.04},
    {11723, "CarTech CTS XHP Alloy", RHO, 0, 0, 293, 7.70, 0.01},
    {11723, "CarTech CTS XHP Alloy", MTE, 0, 0, 373.15, 10.2e-6, 0.04},
    {11726, "CarTech Micro-Melt 23 alloy", RHO, 0, -1, 293, 8.0, 0.01},
    {11728, "CarTech Micro-Melt A11-LVC", RHO, 0, 0, 293, 7.41, 0.01},
    {11728, "CarTech Micro-Melt A11-LVC", MTE, 0, 1, 373.15, 11.0e-6, 0.04},
    {11729, "CarTech Micro-Melt HS30", RHO, 0, -1, 293, 7.98, 0.01},
    {11720, "E945", K, 0, -1, 293, 0.24, 0.1},
    {11720, "E945", E, 0, -1, 293, 217, 0.03},
    {2900, "ELMAX", RHO, 0, -1, 293, 7.6, 0.01},
    {2900, "ELMAX", E, 0, -1, 293, 230, 0.03},
    {2901, "QRO 90 SUPREME", RHO, 0, -1, 293, 7.80, 0.01},
    {2901, "QRO 90 SUPREME", K, 0, -1, 293, 0.33, 0.1},
    {2901, "QRO 90 SUPREME", E, 0, -1, 293, 210, 0.03},
    {2901, "QRO 90 SUPREME", UTS, 0, -1, 293.15, 1520, 0.05},
    {2901, "QRO 90 SUPREME", UTS, 0, -1, 773.15, 1220, 0.08},
    {2894, "TLS 2367", RHO, 0, -1, 293, 7.80, 0.01},
    {2894, "TLS 2367", MTE, 0, -1, 373.15, 11.5e-6, 0.04},
    {2894, "TLS 2367", MTE, 0, -1, 873.15, 13.5e-6, 0.04},
};

}  // namespace

TEST(ToolSteelsP17_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, p17().expectAgreeing(CASES));
}

// The makers state 0.14 W/(cm K) for the 20 Cr - 4 V powder grade, under
// the 0.165 of the grade's kind.
TEST(ToolSteelsP17_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  const HandbookCheck::Family& f = p17();
  f.expectSourcesOwn({2897, "DuraTech 20CV (CarTech CTS 204P Alloy)", K, 0, -1, 293.15, 0.165, 0.1, S});
  f.expectSourcesOwn({11725, "CarTech Micro-Melt 20-4 alloy", K, 0, -1, 293.15, 0.165, 0.1, S});
}

// The supplied thermal and elastic curves run as a steel's do below its
// transformation, E945's and ELMAX's conductivity rising; QRO 90 SUPREME's
// strengths fall with temperature, the yield under the tensile strength,
// its elongation positive.
TEST(ToolSteelsP17_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p17();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() == 2901) return;  // a hot-work steel's, flat to 673 K, falling 3 % above
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.001, NAN, true);
  });
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.001, 1100);
  f.expectYieldBelowTensile();
  f.expectNonNegative({DefinePropNames::PERCENT_ELONGATION, UTS, YS});
}
