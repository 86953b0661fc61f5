// MD, MD Xtra, MLQ Xtra, PX (PRESS-X), ShelleX, WF-XTRA, BG42 and DIEVAR
// of zDefineToolSteelsP16 against well-established handbook values:
// densities, expansion, conductivity and modulus, room-temperature and
// elevated strengths, the sheets' own thermal values of the P20 grades,
// and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p16() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(16, 16), 9, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The P20 steels 7.85 g/cm3, 12.0-12.3e-6 /K to 100 C and about 0.30
// W/(cm K); a 3 Mo - 3 Ni steel 7.87 g/cm3 and about 1620 MPa at HRC 48;
// the 5 % Cr hot-work steels 7.75-7.80 g/cm3, 11.5e-6 /K to 100 C, 12.7e-6
// to 400 C, 0.31 W/(cm K), 210 GPa and 145 at 600 C, about 1480 MPa at
// 44-46 HRC and 1075 at 500 C; a
// 2.25 Cr - 1 Mo steel 0.36 W/(cm K) and 11.9e-6 /K to 100 C; the 440C
// kind 7.75 g/cm3, 10.1e-6 /K to 100 C and 11.0e-6 to 500 C, 200 GPa.
const Case CASES[] = {
    {12304, "MD", RHO, 0, -1, 293, 7.85, 0.01},
    {12304, "MD", MTE, 0, -1, 373.15, 12.2e-6, 0.04},
    {12304, "MD", K, 0, -1, 293.15, 0.30, 0.1},
    {12306, "MD Xtra", RHO, 0, -1, 293, 7.85, 0.01},
    {12306, "MD Xtra", MTE, 0, -1, 373.15, 12.2e-6, 0.04},
    {12308, "PX (PRESS-X)", RHO, 0, -1, 293.15, 7.87, 0.01},
    {12308, "PX (PRESS-X)", UTS, 0, -1, 293, 1620, 0.05},
    {12309, "ShelleX", RHO, 0, -1, 293.15, 7.75, 0.01},
    {12305, "WF-XTRA", RHO, 0, -1, 293, 7.85, 0.01},
    {12305, "WF-XTRA", MTE, 0, -1, 373.15, 11.9e-6, 0.04},
    {12305, "WF-XTRA", K, 0, -1, 293, 0.36, 0.1},
    {12305, "WF-XTRA", E, 0, -1, 293, 210, 0.03},
    {2898, "BG42", RHO, 0, -1, 293, 7.75, 0.01},
    {2898, "BG42", MTE, 0, -1, 373.15, 10.1e-6, 0.04},
    {2898, "BG42", MTE, 0, -1, 773.15, 11.0e-6, 0.04},
    {2898, "BG42", E, 0, -1, 293, 200, 0.03},
    {2899, "DIEVAR", RHO, 0, -1, 293, 7.80, 0.01},
    {2899, "DIEVAR", MTE, 0, -1, 373.15, 11.5e-6, 0.04},
    {2899, "DIEVAR", MTE, 0, -1, 673.15, 12.7e-6, 0.03},
    {2899, "DIEVAR", K, 0, -1, 293, 0.31, 0.1},
    {2899, "DIEVAR", E, 0, -1, 293, 210, 0.03},
    {2899, "DIEVAR", E, 0, -1, 873.15, 145, 0.04},
    {2899, "DIEVAR", UTS, 0, -1, 293, 1480, 0.05},
    {2899, "DIEVAR", UTS, 0, -1, 773, 1075, 0.08},
};

}  // namespace

TEST(ToolSteelsP16_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(24, p16().expectAgreeing(CASES));
}

// MD states 0.384 J/(g K), MD Xtra and MLQ Xtra a minimum conductivity of
// 0.45 W/(cm K) and 0.62 J/(g K), against about 0.30 W/(cm K) and 0.46
// J/(g K) (0.110 cal/(g K)) of a P20 steel.
TEST(ToolSteelsP16_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  const HandbookCheck::Family& f = p16();
  f.expectSourcesOwn({12304, "MD", CP, 0, -1, 293.15, 0.110, 0.05, S});
  for (long uid : {12306L, 12307L}) {
    const char* name = uid == 12306 ? "MD Xtra" : "MLQ Xtra";
    f.expectSourcesOwn({uid, name, K, 0, -1, 293.15, 0.30, 0.1, S});
    f.expectSourcesOwn({uid, name, CP, 0, -1, 293.15, 0.110, 0.05, S});
  }
}

// The supplied thermal and elastic curves run as a steel's do below its
// transformation (WF-XTRA's conductivity falling slightly, DIEVAR's
// rising); strengths fall with temperature, the yield under the tensile
// strength; elongation stays positive.
TEST(ToolSteelsP16_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = p16();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  for (int p : {G, B, UTS, YS}) f.expectTrend(p, -1, 0.001, 1000);
  f.expectYieldBelowTensile();
  f.expectNonNegative({DefinePropNames::PERCENT_ELONGATION, G, B, NU, UTS, YS});
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, m.getUniqueID() == 12305, 0.002, NAN, true);
  });
}
