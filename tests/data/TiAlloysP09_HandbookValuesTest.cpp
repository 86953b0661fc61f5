// Ti - 0.3 Mo - 0.8 Ni (Grade 12) and Ti - 0.05 Pd (Grades 16 and 17)
// against well-established handbook values of each grade (the palladium
// grades as the commercially pure grades they are made from): room
// temperature and one elevated temperature of the tensile data (their
// physical data are the audited ones of the palladium grades), and every
// curve sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;
using P = DefinePropNames;
using TiAlloysTest::str;

constexpr int EL = P::PERCENT_ELONGATION;

const HandbookCheck::Family& grades() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(9, 9), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const G12 = "Ti - 0.3 Mo - 0.8 Ni (Grade 12)";
const char* const G16 = "Ti - 0.05 Pd (Grade 16)";
const char* const G17 = "Ti - 0.05 Pd (Grade 17)";

// Grade 12 (typical): 570 MPa tensile, 470 MPa yield, 22 % elongation,
// about 360 and 290 MPa at 600 F.  Grade 16 as Grade 2: 485 MPa tensile,
// 360 MPa yield (about 230 and 115 MPa at 600 F).  Grade 17 as Grade 1:
// 330 MPa tensile, 220 MPa yield (about 150 and 100 MPa at 600 F); all
// three 4.51 g/cm3.
const Case CASES[] = {
    {9351, G12, RHO, 0, -1, 293, 4.51, 0.01},
    {9351, G12, UTS, 0, -1, 293, 570, 0.08},
    {9351, G12, UTS, 0, -1, 589, 360, 0.1},
    {9351, G12, YS, 0, -1, 293, 470, 0.1},
    {9351, G12, YS, 0, -1, 589, 290, 0.15},
    {9351, G12, EL, 0, -1, 293, 22, 0.15},
    {9347, G16, UTS, 0, -1, 293, 485, 0.05},
    {9347, G16, UTS, 0, -1, 589, 230, 0.1},
    {9347, G16, YS, 0, -1, 293, 360, 0.1},
    {9347, G16, YS, 0, -1, 589, 115, 0.15},
    {9348, G17, UTS, 0, -1, 293, 330, 0.05},
    {9348, G17, UTS, 0, -1, 589, 150, 0.1},
    {9348, G17, YS, 0, -1, 293, 220, 0.15},
    {9348, G17, YS, 0, -1, 589, 100, 0.2},
};

TEST(TiAlloysP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && grades().expectAgrees(c)) ++checked;
  EXPECT_EQ(14, checked);
}

// Strength falls with temperature on every record, yield below tensile;
// the elongations follow their sources (Grade 17's rises in steps) and
// are sampled for sign.
TEST(TiAlloysP09_HandbookValues, TensileCurvesHaveTheRightSignAndTrend) {
  int sampled = 0;
  for (int i = 0; i < 3; ++i)
    TiAlloysTest::expectCurvesRunTheirWay(grades().materials()[i], [&](int p, int, int) {
      TiAlloysTest::CurveRule c;
      if (p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH) c.direction = -1;
      if (p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == EL) ++sampled;
      // The shared physical sets are sampled by the palladium grades' audit.
      if (p != P::ULTIMATE_TENSILE_STRENGTH && p != P::YIELD_STRENGTH && p != EL) c.positive = false;
      return c;
    });
  EXPECT_EQ(9, sampled);
  for (int i = 0; i < 3; ++i) {
    const Material& m = grades().materials()[i];
    const BlockOfData* uts = DataTest::dataSet(m, P::ULTIMATE_TENSILE_STRENGTH, 0, -1);
    const BlockOfData* ys = DataTest::dataSet(m, P::YIELD_STRENGTH, 0, -1);
    ASSERT_TRUE(uts && ys);
    for (double T = 293; T <= 588.71; T += 10)
      EXPECT_LT(DataChecker::value(*ys, P::YIELD_STRENGTH, T), DataChecker::value(*uts, P::ULTIMATE_TENSILE_STRENGTH, T))
          << str(m.getFullName()) << " at " << T;
  }
}

}  // namespace
