// Ti-6246 and Ti-6-6-2 against well-established handbook values of the
// grades at room temperature and 533 K, with the source's own expansion
// coefficient of Ti-6246; every curve of the class sampled over its range
// for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p24() { return TiAlloysTest::auditedClass(24); }

const char* const TI6246 = "Ti - 6 Al - 2 Sn - 4 Zr - 6 Mo (wt %)";
const char* const TI662 = "Ti - 6 Al - 6 V - 2 Sn (wt %)";

// Ti-6246: density 4.65 g/cm3 (0.168 lb/in3), mean expansion about
// 9.4e-6/K near room temperature, Young's modulus about 114 GPa
// (16.5e6 psi); solution treated and aged about 1270 MPa (185 ksi)
// tensile and 1170 MPa (170 ksi) yield strength, about 1070 MPa tensile
// at 500 F.  Ti-6-6-2: density 4.54 g/cm3 (0.164 lb/in3), mean expansion
// about 9.0e-6/K, Young's modulus about 116 GPa (16.8e6 psi); solution
// treated and aged about 1170 MPa (170 ksi) tensile and 1100 MPa
// (160 ksi) yield strength.
const HandbookCheck::Case CASES[] = {
    {8959, TI6246, RHO, 0, -1, 293, 4.65, 0.01}, {8959, TI6246, MTE, 0, -1, 373, 9.4e-6, 0.05, DQ, DLL},
    {8959, TI6246, E, 0, 0, 293, 114, 0.03},     {8959, TI6246, UTS, 0, 0, 293, 1270, 0.05},
    {8959, TI6246, YS, 0, 0, 293, 1170, 0.05},   {8959, TI6246, UTS, 0, 0, 533, 1070, 0.05},
    {8996, TI662, RHO, 0, 0, 293, 4.54, 0.01},   {8996, TI662, MTE, 0, 0, 373, 9.0e-6, 0.05},
    {8996, TI662, E, 0, 0, 293, 116, 0.03},      {8996, TI662, UTS, 0, 0, 293, 1170, 0.05},
    {8996, TI662, YS, 0, 0, 293, 1100, 0.05},
};

TEST(TiAlloysP24_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p24(), CASES, 10); }

TEST(TiAlloysP24_HandbookValues, YieldBelowTensile) { p24().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N, rupture and creep stresses fall; the
// expansion coefficients and the true stress rise; dL/L rises from zero;
// the elongations are sampled for sign.
TEST(TiAlloysP24_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, DefinePropNames::TRUE_STRESS_TRUE_STRAIN};
  int curves = 0;
  for (int i = 0; i < 4; ++i)
    curves +=
        TiAlloysTest::expectCurvesRunTheirWay(p24().materials()[i], TiAlloysTest::fallingProperties(), rising, {DLL});
  EXPECT_EQ(87, curves);
}

}  // namespace
