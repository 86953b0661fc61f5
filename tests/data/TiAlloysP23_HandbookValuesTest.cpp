// Ti-6242 against well-established handbook values of the grade: room
// temperature and 700 K, and every curve of the class sampled over its
// range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p23() { return TiAlloysTest::auditedClass(23); }

constexpr long UID = 2846;
const char* const NAME = "Ti - 6 Al - 2 Sn - 4 Zr - 2 Mo (wt %)";

// Ti-6242: density 4.54 g/cm3 (0.164 lb/in3), mean expansion about
// 7.7e-6/K (4.3e-6/F) from room temperature to 200 F, conductivity about
// 7 W/m-K and specific heat 0.46 J/g-K at room temperature; Young's
// modulus about 114 GPa (16.5e6 psi) at room temperature and 97 GPa at
// 800 F, shear modulus about 43 GPa (6.2e6 psi).  Duplex annealed sheet:
// minimum 931 MPa (135 ksi) tensile and 862 MPa (125 ksi) yield strength,
// about 690 MPa (100 ksi) tensile at 800 F.  Cast Ti-6242: about 930 MPa
// tensile and 855 MPa yield strength.
const HandbookCheck::Case CASES[] = {
    {UID, NAME, RHO, 0, -1, 293, 4.54, 0.01}, {UID, NAME, MTE, 0, -1, 366, 7.7e-6, 0.05},
    {UID, NAME, K, 0, -1, 293, 0.07, 0.1},    {UID, NAME, CP, 0, -1, 293, 0.110, 0.03},
    {UID, NAME, E, 0, 0, 293, 114, 0.03},     {UID, NAME, E, 0, 0, 699.8, 97, 0.05},
    {UID, NAME, G, 0, -1, 293, 42.7, 0.03},   {UID, NAME, UTS, 0, 1, 293, 931, 0.03},
    {UID, NAME, YS, 0, 1, 293, 862, 0.03},    {UID, NAME, UTS, 0, 1, 699.8, 690, 0.05},
    {UID, NAME, UTS, 0, 0, 293, 930, 0.05},   {UID, NAME, YS, 0, 0, 293, 855, 0.05},
};

TEST(TiAlloysP23_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p23(), CASES, 12); }

TEST(TiAlloysP23_HandbookValues, YieldBelowTensile) { p23().expectYieldBelowTensile(); }

// Density, moduli, strengths, S-N, rupture and creep stresses fall; the
// expansion coefficients, conductivity, specific heat, diffusivity and the
// true stress rise; dL/L with temperature and the isochronous stress with
// strain rise from zero; the elongation is sampled for sign.
TEST(TiAlloysP23_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {MTE, CTE, K, CP, DIF, DefinePropNames::TRUE_STRESS_TRUE_STRAIN};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  const Material& m = p23().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  EXPECT_EQ(52, TiAlloysTest::expectCurvesRunTheirWay(m, TiAlloysTest::fallingProperties(), rising, fromZero));
}

}  // namespace
