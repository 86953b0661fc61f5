// The Ti-Ge alloys and Ti - 15 Mo against well-established handbook
// values: room temperature and an elevated temperature; every curve of the
// class sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p31() { return TiAlloysTest::auditedClass(31); }

const char* const TI1GE = "Ti - 1 Ge (wt %)";
const char* const TI6GE = "Ti - 6 Ge (wt %)";
const char* const TI15MO = "Ti - 15 Mo (wt %)";

// Dilute titanium-germanium alloys: density near titanium's 4.51 g/cm3,
// mean expansion near titanium's 8.6e-6/K to 100 C (the source's own
// Ti - 1 Ge curve gives 9.7e-6/K), resistivity about 0.6e-6 ohm-m at room
// temperature and 1.5e-6 at 1000 K.  Beta Ti - 15 Mo: mean expansion
// about 8.5e-6/K to 100 C, compressive yield about 600 MPa solution
// treated.
const HandbookCheck::Case CASES[] = {
    {9047, TI1GE, RHO, 0, -1, 293, 4.51, 0.01},
    {9047, TI1GE, MTE, 0, -1, 373, 8.6e-6, 0.05, HandbookCheck::Source::QUOTED},
    {9047, TI1GE, RES, 0, -1, 293, 0.6e-6, 0.1},
    {9047, TI1GE, RES, 0, -1, 1000, 1.5e-6, 0.05},
    {9050, TI6GE, RHO, 0, -1, 293, 4.54, 0.01},
    {15370, TI15MO, MTE, 0, 0, 373, 8.5e-6, 0.05},
    {15370, TI15MO, DefinePropNames::COMP_TRUE_STRESS_STRAIN, 2, 0, 0, 600, 0.05},
};

TEST(TiAlloysP31_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p31(), CASES, 6); }

// Density falls; the expansion coefficients, the resistivity and the
// compressive true stress rise; dL/L rises from zero.  Ti - 15 Mo's
// dilatometer curves, whose phase changes on heating make them bend, are
// sampled for sign; the resistivity of Ti - 1 Ge levels off near the
// transus and is held to its rise up to 1100 K.
TEST(TiAlloysP31_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, RES, DefinePropNames::COMP_TRUE_STRESS_STRAIN};
  const std::vector<int> fromZero = {DLL};
  int curves = 0;
  for (int i = 0; i < 11; ++i) {
    const Material& m = p31().materials()[i];
    if (m.getUniqueID() < 0) continue;
    const bool dilatometer = m.getUniqueID() >= 15370;
    TiAlloysTest::expectCurvesRunTheirWay(m, [&](int p, int, int) {
      ++curves;
      TiAlloysTest::CurveRule rule = TiAlloysTest::ruleFor(p, TiAlloysTest::fallingProperties(), rising, fromZero);
      if (dilatometer && (p == DLL || p == MTE)) rule.direction = 0;
      if (dilatometer && p == DLL) rule.positive = false;
      if (p == RES) rule.upTo = 1100;
      return rule;
    });
  }
  EXPECT_EQ(54, curves);
}

}  // namespace
