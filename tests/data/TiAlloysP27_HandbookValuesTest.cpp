// Ti-13-11-3 and Ti-15-3 against well-established handbook values of the
// grades: room temperature and 700 K, with the source's own resistivity
// falling with temperature; every curve of the class sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p27() { return TiAlloysTest::auditedClass(27); }

const char* const TI13113 = "Ti - 13 V - 11 Cr - 3 Al (wt %)";
const char* const TI153 = "Ti - 15 V - 3 Cr - 3 Al - 3 Sn (wt %)";

// Ti-13-11-3: density 4.82 g/cm3 (0.174 lb/in3), mean expansion about
// 9.4e-6/K near room temperature, resistivity about 1.5e-6 ohm-m; aged
// Young's modulus about 110 GPa; aged minimum 1172 MPa (170 ksi) tensile
// and 1103 MPa (160 ksi) yield strength.  Ti-15-3: density 4.76 g/cm3
// (0.172 lb/in3), conductivity about 8 W/m-K, specific heat about
// 0.50 J/g-K, Young's modulus about 103 GPa (15e6 psi); aged sheet about
// 1240 MPa (180 ksi) tensile strength.
const HandbookCheck::Case CASES[] = {
    {2848, TI13113, RHO, 0, -1, 293, 4.82, 0.01},   {2848, TI13113, MTE, 0, -1, 373, 9.4e-6, 0.05},
    {2848, TI13113, RES, 0, -1, 293, 1.5e-6, 0.05}, {2848, TI13113, E, 0, 0, 293, 110, 0.05},
    {2848, TI13113, UTS, 0, 0, 293, 1172, 0.02},    {2848, TI13113, YS, 0, 0, 293, 1103, 0.02},
    {2849, TI153, RHO, 0, -1, 293, 4.76, 0.01},     {2849, TI153, K, 0, -1, 293, 0.081, 0.1},
    {2849, TI153, CP, 0, -1, 293, 0.12, 0.05},      {2849, TI153, E, 0, 0, 293, 103, 0.05},
    {2849, TI153, UTS, 0, 0, 293, 1240, 0.05},
};

TEST(TiAlloysP27_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p27(), CASES, 11); }

TEST(TiAlloysP27_HandbookValues, YieldBelowTensile) { p27().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N, rupture and creep stresses fall; the
// expansion coefficients, conductivity, specific heat and the tension
// true stress rise; dL/L with temperature and the isochronous stress with
// strain rise from below or from zero.  The elongations, Poisson's ratio,
// the diffusivity, the resistivity (the source's own, falling with
// temperature, as beta titanium's does) and the hot compression curves are
// sampled for sign.
TEST(TiAlloysP27_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, K, CP, DefinePropNames::TRUE_STRESS_TRUE_STRAIN};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  int curves = 0;
  for (int i = 0; i < 2; ++i)
    curves += TiAlloysTest::expectCurvesRunTheirWay(p27().materials()[i], TiAlloysTest::fallingProperties(), rising,
                                                    fromZero);
  EXPECT_EQ(122, curves);
}

}  // namespace
