// Ti-555, 5621-S, Ti-17 and Ti - 6 Al - 7 Nb against well-established
// handbook values of the alloys or their class: room temperature and one
// elevated temperature, and every curve of the class sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p20() { return TiAlloysTest::auditedClass(20); }

const char* const TI555 = "Ti-555 (Ti - 5 Al - 5 Sn - 5 Zr (wt %))";
const char* const S5621 = "5621-S (Ti - 5 Al - 6 Sn - 2 Zr (wt %))";
const char* const TI17 = "Ti - 5 Al - 2 Zr - 2 Sn - 4 Mo - 4 Cr (wt %)";
const char* const TI6AL7NB = "Ti - 6 Al - 7 Nb (wt %)";

// Near-alpha Ti-555 forging: Young's modulus about 112 GPa, tensile
// strength about 900 MPa at room temperature.  5621-S, solution treated
// and aged: 4.54 g/cm3, expansion about 9.6e-6/K, 117 GPa, 1030 MPa
// tensile and 930 MPa yield strength, about 760 MPa tensile at 900 F.
// Ti-17, solution treated and aged: 4.65 g/cm3, 1170 MPa (170 ksi)
// tensile and 1100 MPa (160 ksi) yield strength, about 1000 MPa tensile
// at 700 F.  Ti - 6 Al - 7 Nb: 4.52 g/cm3, about 105 GPa.
const HandbookCheck::Case CASES[] = {
    {16307, TI555, E, 0, 0, 293, 112, 0.05},
    {16307, TI555, UTS, 0, 0, 293, 900, 0.05},
    {8992, S5621, RHO, 0, 0, 293, 4.54, 0.01},
    {8992, S5621, MTE, 0, 0, 373, 9.6e-6, 0.05},
    {8992, S5621, E, 0, 0, 293, 117, 0.05},
    {8992, S5621, UTS, 0, 0, 293, 1030, 0.05},
    {8992, S5621, YS, 0, 0, 293, 930, 0.05},
    {8992, S5621, UTS, 0, 0, 755.41, 760, 0.05},
    {2835, TI17, RHO, 0, -1, 293.15, 4.65, 0.01},
    {2835, TI17, UTS, 0, -1, 293, 1170, 0.05},
    {2835, TI17, YS, 0, -1, 293, 1100, 0.05},
    {2835, TI17, UTS, 0, -1, 644.3, 1000, 0.05},
    {10314, TI6AL7NB, RHO, 0, -1, 293.15, 4.52, 0.01},
    {10314, TI6AL7NB, E, 0, -1, 293.15, 105, 0.05},
};

TEST(TiAlloysP20_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p20(), CASES, 14); }

TEST(TiAlloysP20_HandbookValues, YieldBelowTensile) { p20().expectYieldBelowTensile(); }

// Density, moduli and strengths fall with temperature, the S-N stress with
// the cycles, rupture and creep-strength stresses with time or the
// Larson-Miller parameter; dL/L (from zero) rises with temperature and the
// isochronous stress (from zero) with strain.  The expansion coefficients
// (constant), elongations and compression curves are sampled for sign.
TEST(TiAlloysP20_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = TiAlloysTest::fallingProperties();
  const std::vector<int> rising = {};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  int sampled = 0;
  for (int i = 0; i < 4; ++i)
    sampled += TiAlloysTest::expectCurvesRunTheirWay(p20().materials()[i], falling, rising, fromZero);
  EXPECT_EQ(84, sampled);
}

}  // namespace
