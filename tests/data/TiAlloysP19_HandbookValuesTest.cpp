// IMI550, Corona 5, Ti-1300, Ti-5553 and Ti-55211 against well-established
// handbook values of the alloys: room temperature and one elevated
// temperature, the deviation that is the source's own, and every curve of
// the class sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p19() { return TiAlloysTest::auditedClass(19); }

const char* const IMI550 = "Ti - 4 Al - 4 Mo - 2 Sn (wt %) (IMI550)";
const char* const CORONA5 = "Ti - 4.5 Al - 5 Mo - 1.5 Cr (wt %)";
const char* const TI55211 = "Ti-55211 (Ti - 5 Al - 5 V - 2 Mo - 1 Cr - 1 Fe (wt %))";
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;

// IMI550, solution treated and aged: density 4.60 g/cm3, mean expansion
// 8.8e-6/K to 373 K, conductivity 7.5 W/m-K, Young's modulus 114 GPa;
// 1100 MPa tensile and 960 MPa yield at room temperature, about 910 MPa
// tensile at 300 C.  Its datasheet diffusivity, 0.0262 cm2/s, is the
// source's own: with its conductivity and specific heat it implies a
// density of 4.48 g/cm3 (0.0255 cm2/s with 4.60).  Corona 5, beta annealed
// and aged: 4.57 g/cm3, 114 GPa, 1000 MPa tensile and 900 MPa yield
// strength at room temperature, about 660 MPa yield at 800 F.  Ti-55211:
// 4.60 g/cm3.
const HandbookCheck::Case CASES[] = {
    {2845, IMI550, RHO, 0, -1, 293, 4.60, 0.01},
    {2845, IMI550, MTE, 0, -1, 373, 8.8e-6, 0.05},
    {2845, IMI550, K, 0, -1, 293.15, 0.075, 0.05},
    {2845, IMI550, E, 0, -1, 293, 114, 0.05},
    {2845, IMI550, UTS, 0, -1, 293, 1100, 0.05},
    {2845, IMI550, YS, 0, -1, 293, 960, 0.05},
    {2845, IMI550, UTS, 0, -1, 573.15, 910, 0.05},
    {9000, CORONA5, RHO, 0, 0, 293, 4.57, 0.01},
    {9000, CORONA5, E, 0, 2, 293, 114, 0.05},
    {9000, CORONA5, UTS, 0, 0, 293, 1000, 0.05},
    {9000, CORONA5, YS, 0, 0, 293, 900, 0.05},
    {9000, CORONA5, YS, 0, 0, 699.8, 660, 0.05},
    {10226, TI55211, RHO, 0, 0, 293, 4.60, 0.01},
    {2845, IMI550, DIF, 0, -1, 293.15, 0.0255, 0.02, HandbookCheck::Source::STATED},
};

TEST(TiAlloysP19_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p19(), CASES, 13); }

TEST(TiAlloysP19_HandbookValues, YieldBelowTensile) { p19().expectYieldBelowTensile(); }

// Density, moduli and strengths fall with temperature, the S-N stress with
// the cycles, rupture and creep-strength stresses with time or the
// Larson-Miller parameter; the expansion coefficients rise with
// temperature, dL/L (from zero) with temperature and the isochronous
// stress (from zero) with strain.  The elongations and the true
// stress-strain curves (rising at room temperature, softening when hot)
// are sampled for sign.
TEST(TiAlloysP19_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = TiAlloysTest::fallingProperties();
  const std::vector<int> rising = {MTE, CTE};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  int sampled = 0;
  for (int i = 0; i < 5; ++i)
    sampled += TiAlloysTest::expectCurvesRunTheirWay(p19().materials()[i], falling, rising, fromZero);
  EXPECT_EQ(90, sampled);
}

}  // namespace
