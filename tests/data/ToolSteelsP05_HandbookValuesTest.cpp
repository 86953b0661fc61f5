// H11 mod (AISI 610) and CBS-223 VIM-VAR of zDefineToolSteelsP05 against
// well-established handbook values: density, expansion, conductivity,
// specific heat, elastic constants and strength, and the trends of the
// supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& h11mod() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(5, 5), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H11 7.75 g/cm3, about 11.0-11.5e-6 /K to 100 C and 12.8-13.0e-6 to
// 500 C, hardened about 0.25 W/(cm K), 0.11 cal/(g K), 207 GPa, 80 GPa and
// a Poisson's ratio of 0.29, and at 260 ksi 1790 MPa tensile; a 5 % Cr
// low-carbon steel 7.80 g/cm3, about 11.5e-6 /K to 100 C and 207 GPa.
const Case CASES[] = {
    {2862, "H11 mod (AISI 610)", RHO, 0, 1, 293, 7.75, 0.01},
    {2862, "H11 mod (AISI 610)", MTE, 0, 0, 373.15, 11.0e-6, 0.06},
    {2862, "H11 mod (AISI 610)", MTE, 0, 1, 773.15, 13.0e-6, 0.05},
    {2862, "H11 mod (AISI 610)", K, 0, 1, 293, 0.25, 0.1},
    {2862, "H11 mod (AISI 610)", CP, 0, 0, 293, 0.11, 0.05},
    {2862, "H11 mod (AISI 610)", E, 0, 0, 293, 207, 0.03},
    {2862, "H11 mod (AISI 610)", G, 0, 0, 293, 80, 0.03},
    {2862, "H11 mod (AISI 610)", NU, 0, 0, 293, 0.29, 0.05},
    {2862, "H11 mod (AISI 610)", UTS, 0, -1, 293, 1790, 0.03},
    {8953, "CBS-223 VIM-VAR", RHO, 0, 0, 293, 7.80, 0.01},
    {8953, "CBS-223 VIM-VAR", MTE, 0, 0, 373.15, 11.5e-6, 0.05},
    {8953, "CBS-223 VIM-VAR", E, 0, -1, 293, 207, 0.03},
};

}  // namespace

TEST(ToolSteelsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, h11mod().expectAgreeing(CASES));
}

// The thermal and elastic curves run as a steel's do (the annealed
// conductivity falls a little); the tensile strengths fall with the yield
// under the tensile strength; creep strengths fall with time, isochronous
// curves rise with strain.
TEST(ToolSteelsP05_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = h11mod();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.expectTrend(G, -1, 0.001, 1000);
  f.expectNonNegative({UTS, YS, G, NU, B});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           const bool falling = p == P::CREEP_STRENGTH;
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, falling);
                         });
}
