// Ti - 5 Al - 2.5 Sn ELI, Ti - 0.15 Pd (Grades 7 and 11) and Ti - 3 Al -
// 2.5 V (Grade 9) against well-established handbook values of each grade
// (or of the commercially pure grade a palladium grade is made from): room
// temperature and one elevated temperature, the deviations that are the
// sources' own, and every curve sampled over its range for sign and trend.
#include <cmath>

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
  static const HandbookCheck::Family f(TiAlloysTest::classNames(8, 8), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const ELI = "Ti - 5 Al - 2.5 Sn ELI";
const char* const G7 = "Ti - 0.15 Pd (Grade 7)";
const char* const G9 = "Ti - 3 Al - 2.5 V (Grade 9)";
const char* const G11 = "Ti - 0.15 Pd (Grade 11)";

// Ti-5Al-2.5Sn ELI: density 4.48 g/cm3, Young's modulus 110 GPa (about
// 90 GPa at 700 K), 15 % elongation.  Grade 7 as Grade 2: density
// 4.51 g/cm3, conductivity 21.9 W/m-K at 300 K and 19.7 at 800 K, specific
// heat 0.523 J/g-K, Young's modulus 105 GPa, 485 MPa tensile and 360 MPa
// yield (about 230 and 115 MPa at 600 F), 28 % elongation.  Grade 9:
// density 4.48 g/cm3, expansion 9.6e-6/K, conductivity 8.3 W/m-K, 690 MPa
// tensile, 586 MPa yield, 20 % elongation, Young's modulus about 90 GPa at
// 700 K.  Grade 11 as Grade 1: 330 MPa tensile and 220 MPa yield (about
// 150 and 100 MPa at 600 F).
const Case CASES[] = {
    {9356, ELI, RHO, 0, -1, 293, 4.48, 0.01},
    {9356, ELI, E, 0, -1, 293, 110, 0.05},
    {9356, ELI, E, 0, -1, 700, 90, 0.07},
    {9356, ELI, EL, 0, -1, 293, 16, 0.2},
    {9345, G7, RHO, 0, -1, 293, 4.51, 0.01},
    {9345, G7, K, 0, 0, 300, 0.219, 0.05},
    {9345, G7, K, 0, 0, 800, 0.197, 0.05},
    {9345, G7, CP, 0, -1, 300, 0.523 / 4.184, 0.03},
    {9345, G7, E, 0, -1, 293, 105, 0.05},
    {9345, G7, UTS, 0, -1, 293, 485, 0.05},
    {9345, G7, UTS, 0, -1, 589, 230, 0.1},
    {9345, G7, YS, 0, -1, 293, 360, 0.1},
    {9345, G7, YS, 0, -1, 589, 115, 0.15},
    {9345, G7, EL, 0, -1, 293, 28, 0.2},
    {9352, G9, RHO, 0, -1, 293, 4.48, 0.01},
    {9352, G9, CTE, 0, -1, 293, 9.6e-6, 0.05},
    {9352, G9, K, 0, -1, 300, 0.083, 0.05},
    {9352, G9, UTS, 0, -1, 293, 690, 0.05},
    {9352, G9, YS, 0, -1, 293, 586, 0.08},
    {9352, G9, EL, 0, -1, 293, 20, 0.2},
    {9352, G9, E, 0, -1, 700, 90, 0.07},
    {9346, G11, UTS, 0, -1, 293, 330, 0.05},
    {9346, G11, UTS, 0, -1, 589, 150, 0.1},
    {9346, G11, YS, 0, -1, 293, 220, 0.15},
    {9346, G11, YS, 0, -1, 589, 100, 0.2},
    // The ELI alloy's tensile curves interpolate between its cryogenic
    // data and an estimated room-temperature value: 1038 MPa tensile and
    // 935 MPa yield at 293 K, 30 % and 26 % over the grade's typical values.
    {9356, ELI, UTS, 0, -1, 293, 800, 0.1, Source::QUOTED},
    {9356, ELI, YS, 0, -1, 293, 740, 0.1, Source::QUOTED},
};

TEST(TiAlloysP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(25, checked);
}

TEST(TiAlloysP08_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) grades().expectSourcesOwn(c);
}

// Every curve of the four records, sampled over its range: positive and
// running the way its property runs.  Density, moduli and strength fall
// with temperature; expansion coefficients, specific heat and diffusivity
// near the melting point rise.  dL/L is negative below 293 K; the solid
// conductivity and diffusivity of the palladium grades peak at low
// temperature, their specific heat has the alpha-beta change, the
// emissivity and the elongations follow their sources: sampled for sign.
TEST(TiAlloysP08_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  int sampled = 0;
  for (int i = 0; i < 4; ++i)
    TiAlloysTest::expectCurvesRunTheirWay(grades().materials()[i], [&](int p, int q, int) {
      ++sampled;
      TiAlloysTest::CurveRule c;
      switch (p) {
        case P::DENSITY: case P::ELASTIC_MODULUS: case P::SHEAR_MODULUS: case P::ULTIMATE_TENSILE_STRENGTH:
        case P::YIELD_STRENGTH:
          c.direction = -1;
          break;
        case P::MTE: case P::CTE:
          c.direction = 1;
          break;
        case P::DL_L:
          // The element's first segment dips 2.5e-8 below its 0 K value
          // near 2 K.
          c.direction = 1;
          c.positive = false;
          c.slack = 1e-7;
          break;
        case P::THERMAL_CONDUCTIVITY: case P::THERMAL_DIFFUSIVITY:
          c.direction = q == 1 ? 1 : 0;
          break;
        default:
          break;
      }
      // The solid conductivity starts from zero at 0 K.
      if (p == P::THERMAL_CONDUCTIVITY && q == 0) c.positive = false;
      return c;
    });
  EXPECT_EQ(69, sampled);
}

}  // namespace
