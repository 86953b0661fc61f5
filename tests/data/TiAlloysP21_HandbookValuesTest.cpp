// VT3-1 and Ti-6211 against well-established handbook values: room
// temperature and 700 K, the deviation that is the source's own, and every
// curve of the class sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p21() { return TiAlloysTest::auditedClass(21); }

const char* const VT31 = "VT3-1 (Ti - 6 Al - 2 Cr - 2 Mo (wt %))";
const char* const TI6211 = "Ti - 6 Al - 2 Nb - 1 Ta - 1 Mo (wt %)";

// Ti-6211 annealed plate: density 4.48 g/cm3 (0.162 lb/in3), expansion
// about 9.4e-6/K, Young's modulus about 114 GPa, 820 MPa tensile and
// 720 MPa yield strength at room temperature, about 560 MPa tensile at
// 800 F.  VT3-1: 4.5 g/cm3 and a modulus near 115 GPa; the article's
// 106 GPa is its own.
const HandbookCheck::Case CASES[] = {
    {8999, TI6211, RHO, 0, 0, 293, 4.48, 0.01},
    {8999, TI6211, MTE, 0, 0, 373, 9.4e-6, 0.05},
    {8999, TI6211, E, 0, 0, 293, 114, 0.05},
    {8999, TI6211, UTS, 0, 0, 293, 820, 0.05},
    {8999, TI6211, YS, 0, 0, 293, 720, 0.05},
    {8999, TI6211, UTS, 0, 0, 699.8, 560, 0.05},
    {10290, VT31, RHO, 0, -1, 293.15, 4.5, 0.01},
    {10290, VT31, E, 0, -1, 293.15, 115, 0.05, HandbookCheck::Source::STATED},
};

TEST(TiAlloysP21_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p21(), CASES, 7); }

TEST(TiAlloysP21_HandbookValues, YieldBelowTensile) { p21().expectYieldBelowTensile(); }

// Density, strengths, S-N, rupture and creep stresses fall; dL/L rises
// from zero.  The moduli (the quoted transverse one rises to 478 K; the
// supplied ones fall, checked with the class), the constant expansion
// coefficients and the elongations are sampled for sign.
TEST(TiAlloysP21_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  std::vector<int> falling;
  for (int p : TiAlloysTest::fallingProperties())
    if (p != DefinePropNames::ELASTIC_MODULUS) falling.push_back(p);
  int sampled = 0;
  for (int i = 0; i < 2; ++i)
    sampled += TiAlloysTest::expectCurvesRunTheirWay(p21().materials()[i], falling, {}, {DLL});
  EXPECT_EQ(33, sampled);
}

}  // namespace
