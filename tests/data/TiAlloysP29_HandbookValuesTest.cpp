// Timetal 21S, 685 and 834, the IRIS alloy and Ti - 1 Nb against
// well-established handbook values of the grades: room temperature and an
// elevated temperature; every curve of the class sampled over its range
// for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p29() { return TiAlloysTest::auditedClass(29); }

const char* const TI21S = "Timetal 21S";
const char* const TI685 = "Timetal 685";
const char* const TI834 = "Timetal 834";
const char* const IRIS = "IRIS alloy (Ti - 48 Al - 2 W - 0.08 B (at %))";
const char* const TI1NB = "Ti - 1 Nb (wt %)";

// Timetal 21S: density 4.94 g/cm3 (0.178 lb/in3), conductivity about
// 7.5 W/m-K, Young's modulus about 110 GPa, aged sheet about 1170 MPa
// tensile strength.  Timetal 685: density 4.45 g/cm3, mean expansion about
// 9.8e-6/K to 100 C, Young's modulus 125 GPa, tensile strength about
// 1030 MPa.  Timetal 834: density 4.55 g/cm3, mean expansion about
// 10.6e-6/K to 100 C, conductivity about 7 W/m-K, Young's modulus 120 GPa,
// tensile strength about 1050 MPa at room temperature and 770 MPa at
// 500 C.  A gamma titanium aluminide: about 600 MPa tensile strength.
// Titanium with 1 % niobium: density about 4.52 g/cm3, resistivity near
// that of alpha titanium, about 0.48e-6 ohm-m at 0 C and 1.5e-6 at 750 C.
const HandbookCheck::Case CASES[] = {
    {3016, TI21S, RHO, 0, 0, 293, 4.94, 0.01},     {3016, TI21S, K, 0, 0, 293, 0.075, 0.1},
    {3016, TI21S, E, 0, 0, 293, 110, 0.05},        {3016, TI21S, UTS, 0, 0, 293, 1170, 0.05},
    {18888, TI685, RHO, 0, 0, 293, 4.45, 0.01},    {18888, TI685, MTE, 0, 0, 373, 9.8e-6, 0.05},
    {18888, TI685, E, 0, 0, 293, 125, 0.05},       {18888, TI685, UTS, 0, 0, 293, 1030, 0.05},
    {2850, TI834, RHO, 0, 0, 293, 4.55, 0.01},     {2850, TI834, MTE, 0, 0, 373, 10.6e-6, 0.05},
    {2850, TI834, K, 0, -1, 293, 0.07, 0.1},       {2850, TI834, E, 0, -1, 293, 120, 0.05},
    {2850, TI834, UTS, 0, 0, 293, 1050, 0.05},     {2850, TI834, UTS, 0, 0, 773, 770, 0.05},
    {10242, IRIS, UTS, 0, -1, 293, 600, 0.05},     {9052, TI1NB, RHO, 0, -1, 293, 4.52, 0.01},
    {9052, TI1NB, RES, 0, -1, 273, 0.48e-6, 0.05}, {9052, TI1NB, RES, 0, -1, 1023, 1.5e-6, 0.05},
};

TEST(TiAlloysP29_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p29(), CASES, 18); }

TEST(TiAlloysP29_HandbookValues, YieldBelowTensile) { p29().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N and creep stresses fall; the expansion
// coefficients, conductivity, specific heat, resistivity and the true
// stress rise; dL/L rises from below zero.  The elongations, the
// diffusivity and the conductivity stored as resistivity are sampled for
// sign.  Timetal 685's coefficients follow its quoted density, whose slope
// eases from room temperature to about 450 K before it steepens: they are
// sampled for sign, and rise from room temperature to 773 K.
TEST(TiAlloysP29_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, K, CP, RES, DefinePropNames::TRUE_STRESS_TRUE_STRAIN};
  const std::vector<int> fromZero = {DLL};
  int curves = 0;
  for (int i : {0, 1, 2, 4, 6})
    TiAlloysTest::expectCurvesRunTheirWay(p29().materials()[i], [&](int p, int, int) {
      ++curves;
      TiAlloysTest::CurveRule rule = TiAlloysTest::ruleFor(p, TiAlloysTest::fallingProperties(), rising, fromZero);
      if (i == 1 && (p == MTE || p == CTE)) rule.direction = 0;
      return rule;
    });
  EXPECT_EQ(59, curves);
  for (int p : {MTE, CTE}) {
    const BlockOfData* d = DataTest::dataSet(p29().materials()[1], p, 0, 0);
    ASSERT_NE(nullptr, d);
    EXPECT_LT(FeAlloysTest::valueAt(*d, p, 293), FeAlloysTest::valueAt(*d, p, 773.15)) << p;
  }
}

}  // namespace
