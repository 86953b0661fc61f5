// W1, W2, W210 and the powder cobalt grades of zDefineToolSteelsP13 against
// well-established handbook values: densities, expansion, conductivity and
// modulus, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& w1To13294() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(13, 13), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// W1 7.84 g/cm3; W2 7.85 g/cm3 and 11.5e-6 /K to
// 100 C; the 1 % carbon W210 about 0.46 W/(cm K); the powder cobalt grades
// 7.9-8.2 g/cm3, about 10e-6 /K to 100 C and 240-250 GPa.
const Case CASES[] = {
    {2888, "W1", RHO, 0, -1, 293, 7.84, 0.01},
    {11661, "W2", RHO, 0, -1, 293, 7.85, 0.01},
    {11661, "W2", MTE, 0, -1, 373.15, 11.5e-6, 0.06},
    {2983, "W210", K, 0, -1, 293, 0.46, 0.1},
    {11717, "1.3241", RHO, 0, -1, 293, 7.96, 0.015},
    {11717, "1.3241", E, 0, -1, 293, 250, 0.04},
    {11713, "1.3253", RHO, 0, -1, 293, 8.2, 0.015},
    {11710, "1.3294", RHO, 0, -1, 293, 8.0, 0.015},
    {11710, "1.3294", MTE, 0, -1, 373.15, 10.3e-6, 0.06},
};

}  // namespace

TEST(ToolSteelsP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, w1To13294().expectAgreeing(CASES));
}

// W1's quoted conductivity, 0.54 W/(cm K) at 20 C, stands above the 0.48
// of an annealed 1 % carbon steel.
TEST(ToolSteelsP13_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  w1To13294().expectSourcesOwn({2888, "W1", K, 0, -1, 293, 0.48, 0.1, Q});
}

// The supplied thermal curves run as a steel's do; the high-speed steels'
// conductivity rises and W210's carbon-steel conductivity falls.
TEST(ToolSteelsP13_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = w1To13294();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, m.getUniqueID() == 2983, 0.001, NAN, true);
  });
}
