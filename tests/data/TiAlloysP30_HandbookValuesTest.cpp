// ATI 45Nb alloy, Ti - 6 Al, Ti - 1 Cu and Ti - 15 Cr against
// well-established handbook values: room temperature and an elevated
// temperature; every curve of the class sampled over its range for sign
// and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p30() { return TiAlloysTest::auditedClass(30); }

const char* const ATI45NB = "ATI 45Nb alloy";
const char* const TI6AL = "Ti - 6 Al (wt %)";
const char* const TI1CU = "Ti - 1 Cu (wt %)";
const char* const TI15CR = "Ti - 15 Cr (wt %)";

// Ti-45Nb: density 5.7 g/cm3, a low Young's modulus of about 62 GPa,
// specific heat about 0.42 J/g-K.  An alpha titanium alloy with 6 % Al:
// density about 4.4 g/cm3, Young's modulus about 115 GPa at room
// temperature and about 95 GPa at 700 K, tensile strength about 950 MPa.
// Titanium with 1 % copper: resistivity about 0.6e-6 ohm-m at room
// temperature.  Ti - 15 Cr: density about 4.78 g/cm3 by the weight
// fractions of its elements.
const HandbookCheck::Case CASES[] = {
    {3019, ATI45NB, RHO, 0, -1, 293, 5.7, 0.01}, {3019, ATI45NB, E, 0, -1, 293, 62, 0.05},
    {3019, ATI45NB, CP, 0, -1, 293, 0.1, 0.05},  {10243, TI6AL, RHO, 0, -1, 293, 4.4, 0.02},
    {10243, TI6AL, E, 0, -1, 293, 115, 0.05},    {10243, TI6AL, E, 0, -1, 700, 95, 0.05},
    {10243, TI6AL, UTS, 0, -1, 293, 950, 0.1},   {9051, TI1CU, RES, 0, -1, 293, 0.6e-6, 0.1},
    {2837, TI15CR, RHO, 0, -1, 293, 4.78, 0.01},
};

TEST(TiAlloysP30_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p30(), CASES, 9); }

TEST(TiAlloysP30_HandbookValues, YieldBelowTensile) { p30().expectYieldBelowTensile(); }

// Density, moduli, strengths and rupture stresses fall; the expansion
// coefficients, the resistivity, the stress against creep rate and the
// true stress rise; dL/L rises from zero at the start of its range.  The
// elongations, the surface tension and the conductivity stored as
// resistivity are sampled for sign.
TEST(TiAlloysP30_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, RES, DefinePropNames::CREEP_RATE,
                                   DefinePropNames::TRUE_STRESS_TRUE_STRAIN};
  const std::vector<int> fromZero = {DLL};
  int curves = 0;
  for (int i = 0; i < 20; ++i)
    if (p30().materials()[i].getUniqueID() > 0)
      curves += TiAlloysTest::expectCurvesRunTheirWay(p30().materials()[i], TiAlloysTest::fallingProperties(), rising,
                                                      fromZero);
  EXPECT_EQ(109, curves);
}

}  // namespace
