// Ti - 16 V - 2.5 Al against well-established handbook values of the
// grade: room temperature and 700 K; every curve of the class sampled over
// its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p28() { return TiAlloysTest::auditedClass(28); }

const char* const TI1625 = "Ti - 16 V - 2.5 Al (wt %)";

// Aged Ti-16V-2.5Al: density 4.65 g/cm3 (0.168 lb/in3), mean expansion
// about 9e-6/K from room temperature to 100 C, conductivity about
// 7 W/m-K, specific heat about 0.50 J/g-K, Young's modulus about 103 GPa
// (15e6 psi) falling to about 91 GPa at 700 K, tensile strength about
// 1200 MPa (174 ksi) and yield strength about 1100 MPa (160 ksi) aged, the
// mill-annealed sheet about 930 MPa.
const HandbookCheck::Case CASES[] = {
    {16212, TI1625, RHO, 0, -1, 293, 4.65, 0.01}, {16212, TI1625, MTE, 0, -1, 373, 9.0e-6, 0.1},
    {16212, TI1625, K, 0, -1, 293, 0.07, 0.15},   {16212, TI1625, CP, 0, -1, 293, 0.12, 0.05},
    {16212, TI1625, E, 0, -1, 293, 103, 0.05},    {16212, TI1625, E, 0, -1, 700, 91, 0.05},
    {16212, TI1625, UTS, 0, -1, 293, 1200, 0.05}, {16212, TI1625, YS, 0, -1, 293, 1100, 0.05},
    {16212, TI1625, UTS, 1, 0, 293.16, 930, 0.1},
};

TEST(TiAlloysP28_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p28(), CASES, 9); }

TEST(TiAlloysP28_HandbookValues, YieldBelowTensile) { p28().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N, rupture and creep stresses fall; the
// expansion coefficients, conductivity, specific heat, the tension true
// stress and the stress against creep rate rise; dL/L with temperature
// and the isochronous stress with strain rise from below or from zero.
// The elongations, Poisson's ratio and the diffusivity are sampled for
// sign.  The coefficient derived from the quoted dL/L rises to about
// 1.06e-5/K near 840 K and then falls a little, as the source's dL/L
// bends over at its top: it is held to its rise up to 840 K.
TEST(TiAlloysP28_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {
      MTE, CTE, K, CP, DefinePropNames::TRUE_STRESS_TRUE_STRAIN, DefinePropNames::CREEP_RATE};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  int curves = 0;
  TiAlloysTest::expectCurvesRunTheirWay(p28().materials()[0], [&](int p, int, int) {
    ++curves;
    TiAlloysTest::CurveRule rule = TiAlloysTest::ruleFor(p, TiAlloysTest::fallingProperties(), rising, fromZero);
    if (p == CTE) rule.upTo = 840;
    return rule;
  });
  EXPECT_EQ(162, curves);
}

}  // namespace
