// M62, O1, O2, O6, P20, P20 + S, P20 + Ni and S2 of zDefineToolSteelsP11
// against well-established handbook values: densities, expansion,
// conductivity and modulus, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& m50ToS2() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(11, 11), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// M62 about 8.16 g/cm3; O1 7.85 g/cm3, 11e-6 /K to 100 C, about 0.32
// W/(cm K) and 195-200 GPa; O2 7.83 and O6 7.70 g/cm3; P20 7.85 g/cm3 and
// about 12e-6 /K to 100 C, 0.29 W/(cm K) and 205 GPa; S2 7.79 g/cm3 and
// 11e-6 /K to 100 C.
const Case CASES[] = {
    {2878, "M62", RHO, 0, -1, 293, 8.16, 0.015},      {2879, "O1", RHO, 0, -1, 293, 7.85, 0.01},
    {2879, "O1", MTE, 0, -1, 373.15, 11.0e-6, 0.06},  {2879, "O1", K, 0, -1, 293, 0.32, 0.1},
    {2879, "O1", E, 0, -1, 293, 197, 0.04},           {2880, "O2", RHO, 0, -1, 293, 7.83, 0.01},
    {2881, "O6", RHO, 0, -1, 293, 7.70, 0.01},        {2882, "P20", RHO, 0, -1, 293, 7.85, 0.01},
    {2882, "P20", MTE, 0, -1, 373.15, 12.0e-6, 0.06}, {2882, "P20", K, 0, -1, 293, 0.29, 0.1},
    {2882, "P20", E, 0, -1, 293, 205, 0.03},          {2883, "S2", RHO, 0, -1, 293, 7.79, 0.01},
    {2883, "S2", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
};

}  // namespace

TEST(ToolSteelsP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, m50ToS2().expectAgreeing(CASES));
}

// The supplied thermal curves run as a steel's do; the hardened and
// high-speed steels' conductivity rises, that of O2's lot and of P20 + S
// falls as low-alloy steels' does; the compressive curves rise with strain.
TEST(ToolSteelsP11_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = m50ToS2();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    const bool falling = m.getUniqueID() == 2880 || m.getUniqueID() == 2967;
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, true);
  });
  f.forEachSuppliedCurve({P::COMP_TRUE_STRESS_STRAIN},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.001, NAN, true);
                         });
}
