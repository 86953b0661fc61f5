// The P25 alloys against well-established handbook values: Ti-8-1-1 at room
// temperature and 589 K, the annealed near-alpha alloys at room
// temperature; every curve of the class sampled over its range for sign
// and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p25() { return TiAlloysTest::auditedClass(25); }

const char* const TI811 = "Ti - 8 Al - 1 Mo - 1 V (wt %)";
const char* const TI74MO = "Ti - 7 Al - 4 Mo (wt %)";
const char* const TI712ZR = "Ti - 7 Al - 12 Zr (wt %)";

// Ti-8-1-1: density 4.37 g/cm3 (0.158 lb/in3), mean expansion about
// 8.5e-6/K (4.7e-6/F) to 200 F, conductivity about 6 W/m-K, Young's
// modulus about 124 GPa (18e6 psi) at room temperature and 113 GPa at
// 600 F; single annealed sheet about 1000 MPa (145 ksi) tensile and
// 930 MPa (135 ksi) yield strength.  Annealed Ti - 7 Al - 4 Mo bar about
// 1030 MPa (150 ksi) tensile strength; annealed Ti - 7 Al - 12 Zr about
// 900 MPa.
const HandbookCheck::Case CASES[] = {
    {2847, TI811, RHO, 0, -1, 293, 4.37, 0.01},  {2847, TI811, MTE, 0, -1, 366, 8.5e-6, 0.05},
    {2847, TI811, K, 0, -1, 293, 0.062, 0.1},    {2847, TI811, E, 0, 0, 293, 124, 0.03},
    {2847, TI811, E, 0, 0, 588.7, 113, 0.05},    {2847, TI811, UTS, 0, 0, 293, 1000, 0.05},
    {2847, TI811, YS, 0, 0, 293, 930, 0.05},     {16316, TI74MO, UTS, 0, 1, 293.16, 1030, 0.05},
    {16308, TI712ZR, UTS, 0, 0, 293, 900, 0.05},
};

TEST(TiAlloysP25_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p25(), CASES, 9); }

TEST(TiAlloysP25_HandbookValues, YieldBelowTensile) { p25().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N and creep stresses fall; the mean
// expansion coefficient, conductivity and the stress against creep rate
// rise; dL/L with temperature and the isochronous stress with strain rise
// from below or from zero; the elongations are sampled for sign.
TEST(TiAlloysP25_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, K, DefinePropNames::CREEP_RATE};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  int curves = 0;
  for (int i = 0; i < 7; ++i)
    curves += TiAlloysTest::expectCurvesRunTheirWay(p25().materials()[i], TiAlloysTest::fallingProperties(), rising,
                                                    fromZero);
  EXPECT_EQ(116, curves);
}

}  // namespace
