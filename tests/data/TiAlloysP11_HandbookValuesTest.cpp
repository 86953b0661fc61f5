// Ti - 0.1 Ru (Grades 26 and 27) and Ti - 3 Al - 2.5 V - 0.1 Ru (Grade 28)
// against well-established handbook values of the grades they follow (Grade
// 2, Grade 1 and Grade 9): room temperature and one elevated temperature
// (their other data are the audited ones of the blocks they share), and
// their own curves sampled for sign and trend.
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
  static const HandbookCheck::Family f(TiAlloysTest::classNames(11, 11), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G26 = "Ti - 0.1 Ru (Grade 26)";
const char* const G27 = "Ti - 0.1 Ru (Grade 27)";
const char* const G28 = "Ti - 3 Al - 2.5 V - 0.1 Ru (Grade 28)";

// Grade 26 as Grade 2: 4.51 g/cm3, 485 MPa tensile, 360 MPa yield (about
// 230 and 115 MPa at 600 F).  Grade 27 as Grade 1: 330 MPa tensile, 220 MPa
// yield (about 150 MPa tensile at 600 F).  Grade 28 as Grade 9: 4.48 g/cm3,
// 690 MPa tensile, 586 MPa yield, about 540 MPa tensile at 400 F, 20 %
// elongation.
const Case CASES[] = {
    {9349, G26, RHO, 0, -1, 293, 4.51, 0.01},
    {9349, G26, UTS, 0, -1, 293, 485, 0.05},
    {9349, G26, UTS, 0, -1, 589, 230, 0.1},
    {9349, G26, YS, 0, -1, 293, 360, 0.1},
    {9349, G26, YS, 0, -1, 589, 115, 0.15},
    {9350, G27, UTS, 0, -1, 293, 330, 0.05},
    {9350, G27, UTS, 0, -1, 589, 150, 0.1},
    {9350, G27, YS, 0, -1, 293, 220, 0.15},
    {9354, G28, RHO, 0, -1, 293, 4.48, 0.01},
    {9354, G28, UTS, 0, -1, 293, 690, 0.05},
    {9354, G28, UTS, 0, -1, 478, 540, 0.1},
    {9354, G28, YS, 0, -1, 293, 586, 0.08},
    {9354, G28, EL, 0, -1, 293, 20, 0.2},
};

TEST(TiAlloysP11_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(13, checked);
}

// The strength curves fall with temperature and Grade 28's elongation
// rises; every curve stays positive but dL/L, which is negative below its
// reference temperature.
TEST(TiAlloysP11_HandbookValues, CurvesHaveTheRightSignAndTrend) {
  int sampled = 0;
  for (int i = 0; i < 3; ++i)
    TiAlloysTest::expectCurvesRunTheirWay(grades().materials()[i], [&](int p, int, int) {
      ++sampled;
      TiAlloysTest::CurveRule c;
      if (p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH) c.direction = -1;
      if (p == EL && i == 2) c.direction = 1;
      if (p == P::DL_L || p == P::THERMAL_CONDUCTIVITY) c.positive = false;
      return c;
    });
  EXPECT_EQ(55, sampled);
}

}  // namespace
