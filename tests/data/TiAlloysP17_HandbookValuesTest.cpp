// Ti-150A, Ti-155A, TA16 and the hot-compressed Ti - 3.3 Al - 2.8 Mo - 1.2 V
// tube against well-established handbook values of the alloys or their
// class: room temperature and one elevated temperature, and every curve of
// the class sampled over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p17() { return TiAlloysTest::auditedClass(17); }

const char* const TI150A = "Ti-150A (Ti - 3 Cr - 2 Fe (wt %))";
const char* const TI155A = "Ti-155A (Ti - 5 Al - 2 Fe - 2 Cr - 1 Mo (wt %))";
const char* const TA16 = "TA16 (Ti - 2 Al - 2.5 Zr (wt %))";
constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int SS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

// Annealed Ti-150A bar (typical, here the 1350 F air-cooled condition):
// density 4.65 g/cm3 (0.168 lb/in3), mean expansion about 9e-6/K to 373 K,
// specific heat 0.52 J/g-K at room temperature; 1034 MPa (150 ksi) tensile,
// 931 MPa (135 ksi) yield and 15 % elongation at room temperature, about
// 760 MPa (110 ksi) tensile at 600 F.  Ti-155A bar: 4.49 g/cm3, 1.6e-6 ohm-m, 113 GPa,
// 1069 MPa (155 ksi) tensile and 930 MPa compressive yield at room
// temperature, about 620 MPa compressive yield at 600 F.  TA16 (near-alpha
// Ti - 2 Al - 2.5 Zr): 4.47 g/cm3; 77 K flow stress near 980 MPa.
// Ti - 3 Al - 3 Mo - 1 V at 850 C and 0.001/s: peak flow stress near
// 90 MPa, as lean alpha-beta alloys show.
const HandbookCheck::Case CASES[] = {
    {3403, TI150A, RHO, 0, -1, 293, 4.65, 0.01},
    {3403, TI150A, MTE, 0, -1, 373, 9.0e-6, 0.08},
    {3403, TI150A, CP, 0, -1, 293, 0.125, 0.03},
    {3403, TI150A, UTS, 0, 5, 293, 1034, 0.05},
    {3403, TI150A, YS, 0, 5, 293, 931, 0.05},
    {3403, TI150A, EL, 0, 5, 293, 15, 0.15},
    {3403, TI150A, UTS, 0, 5, 589, 760, 0.05},
    {2839, TI155A, RHO, 0, -1, 293, 4.49, 0.01},
    {2839, TI155A, RES, 0, -1, 293, 1.6e-6, 0.05},
    {2839, TI155A, E, 0, 0, 293, 113, 0.05},
    {2839, TI155A, UTS, 0, 0, 293, 1069, 0.05},
    {2839, TI155A, CYS, 0, 0, 293, 930, 0.05},
    {2839, TI155A, CYS, 0, 0, 589, 620, 0.05},
    {2843, TA16, RHO, 0, -1, 293.15, 4.47, 0.01},
    {2843, TA16, SS, 0, 0, 0, 980, 0.05},
    {18976, "Ti - 3.3 Al - 2.8 Mo - 1.2 V (wt %)", DefinePropNames::COMP_TRUE_STRESS_STRAIN, 0, 0, 0.038, 90, 0.05},
};

TEST(TiAlloysP17_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p17(), CASES, 16); }

TEST(TiAlloysP17_HandbookValues, YieldBelowTensile) { p17().expectYieldBelowTensile(); }

// Density and strengths fall with temperature, the moduli too; the
// expansion coefficients, conductivities, specific heat and resistivity
// rise with it, the creep-rate stress with the rate, dL/L from zero with
// temperature and the tensile flow stress with the strain; the rupture
// stress falls with time.  The diffusivity (it passes a maximum where the
// quoted conductivity levels off), the elongations and the compressive
// flow curves (a peak, then softening) are sampled for sign.
TEST(TiAlloysP17_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = {
      RHO, UTS, YS, CYS, E, DefinePropNames::ELECTRICAL_CONDUCTIVITY, DefinePropNames::STRESS_RUPTURE};
  const std::vector<int> rising = {MTE, CTE, K, CP, RES, DefinePropNames::CREEP_RATE, SS};
  const std::vector<int> fromZero = {DLL};
  int sampled = 0;
  for (int i = 0; i < 6; ++i)
    sampled += TiAlloysTest::expectCurvesRunTheirWay(p17().materials()[i], falling, rising, fromZero);
  EXPECT_EQ(129, sampled);
}

}  // namespace
