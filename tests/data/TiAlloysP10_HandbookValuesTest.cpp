// Ti - 3 Al - 2.5 V - 0.05 Pd (Grade 18), Ti - 8 V - 6 Cr - 4 Mo - 4 Zr -
// 3 Al (Grade 19, Beta C) and Grade 20 against well-established handbook
// values of each grade: room temperature and one elevated temperature, the
// deviations that are the sources' own, and every curve sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;

constexpr int EL = P::PERCENT_ELONGATION;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(10, 10), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G18 = "Ti - 3 Al - 2.5 V - 0.05 Pd (Grade 18)";
const char* const G19 = "Ti - 8 V - 6 Cr - 4 Mo - 4 Zr - 3 Al (Grade 19)";
const char* const G20 = "Ti - 3 Al - 8 V - 6 Cr - 4 Mo - 4 Zr - 0.05 Pd (Grade 20)";

// Grade 18 as Grade 9: density 4.48 g/cm3, 690 MPa tensile, 586 MPa yield,
// 20 % elongation, 8.3 W/m-K.  Grade 19 (Beta C, solution treated and
// aged): density 4.82 g/cm3, expansion 9.4e-6/K, conductivity 6.2 W/m-K,
// resistivity 1.6e-6 ohm-m, Young's modulus 105 GPa, 1240 MPa tensile and
// 1170 MPa yield, about 1100 and 980 MPa at 600 F, 8 % elongation; Grade 20
// the same strength.
const Case CASES[] = {
    {9353, G18, RHO, 0, -1, 293, 4.48, 0.01},
    {9353, G18, UTS, 0, -1, 293, 690, 0.05},
    {9353, G18, YS, 0, -1, 293, 586, 0.08},
    {9353, G18, E, 0, -1, 700, 90, 0.07},
    {8991, G19, RHO, 0, 0, 293, 4.82, 0.01},
    {8991, G19, CTE, 0, 0, 293, 9.4e-6, 0.05},
    {8991, G19, K, 0, -1, 293, 0.062, 0.1},
    {8991, G19, RES, 0, -1, 293.16, 1.6e-6, 0.03},
    {8991, G19, E, 0, 2, 293, 105, 0.05},
    {8991, G19, UTS, 0, 0, 293, 1240, 0.05},
    {8991, G19, UTS, 0, 0, 589, 1100, 0.05},
    {8991, G19, YS, 0, 0, 293, 1170, 0.05},
    {8991, G19, YS, 0, 0, 589, 980, 0.05},
    {8991, G19, EL, 0, 0, 293, 8, 0.3},
    {9357, G20, UTS, 0, -1, 293, 1240, 0.05},
    {9357, G20, UTS, 0, -1, 589, 1100, 0.05},
    {9357, G20, YS, 0, -1, 293, 1170, 0.05},
    // The quoted elongation of Grade 18 is 50 % at room temperature
    // falling to 26 % at 366 K, where Grade 9's is 23 % (the data sheet's
    // own curve).
    {9353, G18, EL, 0, -1, 293, 20, 0.3, Source::QUOTED},
};

TEST(TiAlloysP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(17, checked);
}

TEST(TiAlloysP10_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

// Every curve, sampled over its range: density, moduli and strength fall
// with temperature, S-N, rupture and creep stresses with cycles or time;
// expansion coefficients, conductivity and resistivity rise.  dL/L is
// negative below 293 K; the elongations and Grade 18's Poisson's ratio and
// bulk modulus follow their sources and are sampled for sign.
TEST(TiAlloysP10_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  int sampled = 0;
  for (int i = 0; i < 3; ++i)
    TiAlloysTest::expectCurvesRunTheirWay(grades().materials()[i], [&](int p, int, int) {
      ++sampled;
      TiAlloysTest::CurveRule c;
      switch (p) {
        case P::DENSITY: case P::ELASTIC_MODULUS: case P::SHEAR_MODULUS: case P::ULTIMATE_TENSILE_STRENGTH:
        case P::YIELD_STRENGTH: case P::COMP_YIELD_STRENGTH: case P::FATIGUE_S_N_CURVE: case P::STRESS_RUPTURE:
        case P::CREEP_STRENGTH:
          c.direction = -1;
          break;
        case P::MTE: case P::CTE: case P::THERMAL_CONDUCTIVITY:
          c.direction = 1;
          break;
        case P::ELECTRICAL_RESISTIVITY: case P::ELECTRICAL_CONDUCTIVITY:
          // The source's resistivity dips 0.2 % from 4 K to 20 K before it
          // rises.
          c.direction = p == P::ELECTRICAL_RESISTIVITY ? 1 : -1;
          c.slack = 0.003;
          break;
        case P::DL_L:
          c.direction = 1;
          c.positive = false;
          c.slack = 1e-9;
          break;
        default:
          break;
      }
      return c;
    });
  EXPECT_EQ(60, sampled);
}

}  // namespace
