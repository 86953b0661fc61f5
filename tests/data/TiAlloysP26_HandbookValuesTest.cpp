// Ti - 8 Mo - 8 V - 2 Fe - 3 Al against well-established handbook values of
// the aged beta alloy at room temperature and 700 K; every curve of the
// class sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p26() { return TiAlloysTest::auditedClass(26); }

const char* const TI8823 = "Ti - 8 Mo - 8 V - 2 Fe - 3 Al (wt %)";

// Ti-8-8-2-3 solution treated and aged: density 4.84 g/cm3 (0.175 lb/in3),
// Young's modulus about 107 GPa (15.5e6 psi), about 1310 MPa (190 ksi)
// tensile and 1240 MPa (180 ksi) yield strength, about 1050 MPa tensile
// at 800 F.
const HandbookCheck::Case CASES[] = {
    {8995, TI8823, RHO, 0, 0, 293, 4.84, 0.01},   {8995, TI8823, E, 0, 0, 293, 107, 0.05},
    {8995, TI8823, UTS, 0, 0, 293, 1310, 0.05},   {8995, TI8823, YS, 0, 0, 293, 1240, 0.05},
    {8995, TI8823, UTS, 0, 0, 699.8, 1050, 0.05},
};

TEST(TiAlloysP26_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p26(), CASES, 5); }

TEST(TiAlloysP26_HandbookValues, YieldBelowTensile) { p26().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N, rupture and creep stresses fall; the
// stress against creep rate rises; dL/L with temperature and the
// isochronous stress with strain rise from zero; the elongations are
// sampled for sign.  The source's own 60 h isochronous curve of
// Ti-8-2-1-1 at 800 F turns over by less than 0.05 MPa just before 1 %
// strain.
TEST(TiAlloysP26_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, DefinePropNames::CREEP_RATE};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  int curves = 0;
  for (int i = 0; i < 3; ++i)
    TiAlloysTest::expectCurvesRunTheirWay(p26().materials()[i], [&](int p, int q, int r) {
      ++curves;
      TiAlloysTest::CurveRule c = TiAlloysTest::ruleFor(p, TiAlloysTest::fallingProperties(), rising, fromZero);
      if (i == 0 && p == DefinePropNames::ISOCHRONOUS_CREEP && q == 0 && r == 5) c.slack = 0.05;
      return c;
    });
  EXPECT_EQ(100, curves);
}

}  // namespace
