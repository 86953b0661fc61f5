// Ti-6-22-22S against well-established handbook values: room temperature
// and 700 K, and every curve of the class sampled over its range for sign
// and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p22() { return TiAlloysTest::auditedClass(22); }

const char* const TI62222 = "Ti - 6 Al - 2 Zr - 2 Sn - 2 Mo - 2 Cr (wt %)";

// Ti-6-22-22S: density 4.65 g/cm3 (0.168 lb/in3), expansion about
// 9.2e-6/K, Young's modulus about 120 GPa; solution treated and aged plate
// about 1200 MPa tensile and 1120 MPa yield at room temperature and about
// 960 MPa tensile at 800 F; duplex annealed forgings about 1100 MPa tensile
// and 1000 MPa yield.
const HandbookCheck::Case CASES[] = {
    {8997, TI62222, RHO, 0, -1, 293, 4.65, 0.01}, {8997, TI62222, MTE, 0, -1, 373, 9.2e-6, 0.05},
    {8997, TI62222, E, 0, 0, 293, 120, 0.05},     {8997, TI62222, UTS, 0, 0, 293, 1200, 0.05},
    {8997, TI62222, YS, 0, 0, 293, 1120, 0.05},   {8997, TI62222, UTS, 0, 0, 699.8, 960, 0.05},
    {8997, TI62222, UTS, 1, 0, 293, 1100, 0.05},  {8997, TI62222, YS, 1, 0, 293, 1000, 0.05},
};

TEST(TiAlloysP22_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p22(), CASES, 8); }

TEST(TiAlloysP22_HandbookValues, YieldBelowTensile) { p22().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N, rupture and creep stresses fall; dL/L
// rises from zero; the expansion coefficients and the elongations are
// sampled for sign.
TEST(TiAlloysP22_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  EXPECT_EQ(60,
            TiAlloysTest::expectCurvesRunTheirWay(p22().materials()[0], TiAlloysTest::fallingProperties(), {}, {DLL}));
}

}  // namespace
