// Ti - 4 Al - 3 Mo - 1 V against well-established handbook values of the
// alloy: room temperature and 700 K, and every curve of the record sampled
// over its range for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloy() { return TiAlloysTest::auditedClass(18); }

constexpr long UID = 2844;
const char* const NAME = "Ti - 4 Al - 3 Mo - 1 V (wt %)";

// Ti-4Al-3Mo-1V: density 4.51 g/cm3 (0.163 lb/in3), mean expansion about
// 8.8e-6/K to 373 K, specific heat 0.52 J/g-K and conductivity about
// 8 W/m-K near room temperature; Young's modulus about 113 GPa
// (16.4e6 psi).  Annealed sheet: 965 MPa (140 ksi) tensile and 896 MPa
// (130 ksi) yield strength.  Solution-treated and aged sheet: 1240 MPa
// (180 ksi) tensile and 1100 MPa (160 ksi) yield strength, about 1000 MPa
// (145 ksi) tensile at 800 F.
const HandbookCheck::Case CASES[] = {
    {UID, NAME, RHO, 0, -1, 293, 4.51, 0.01}, {UID, NAME, MTE, 0, -1, 373, 8.8e-6, 0.05},
    {UID, NAME, CP, 0, 0, 293, 0.125, 0.03},  {UID, NAME, K, 0, 0, 422, 0.08, 0.1},
    {UID, NAME, E, 1, 6, 293, 113, 0.05},     {UID, NAME, UTS, 0, 2, 293, 965, 0.05},
    {UID, NAME, YS, 0, 0, 293, 896, 0.05},    {UID, NAME, UTS, 2, 2, 293, 1240, 0.05},
    {UID, NAME, YS, 2, 2, 293, 1100, 0.05},   {UID, NAME, UTS, 2, 2, 699.8, 1000, 0.05},
};

TEST(TiAlloysP18_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(alloy(), CASES, 10); }

TEST(TiAlloysP18_HandbookValues, YieldBelowTensile) { alloy().expectYieldBelowTensile(); }

// Density, moduli and strengths fall with temperature, the S-N stress with
// the cycles, rupture and creep-strength stresses with time or the
// Larson-Miller parameter; the expansion coefficients, conductivity,
// specific heat and Poisson's ratio rise with temperature, dL/L (from
// zero) with temperature and the isochronous stress (from zero) with
// strain.  The elongations, the diffusivity and the true stress-strain
// curve are sampled for sign.
TEST(TiAlloysP18_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> falling = TiAlloysTest::fallingProperties();
  const std::vector<int> rising = {MTE, CTE, K, CP, NU};
  const std::vector<int> fromZero = {DLL, DefinePropNames::ISOCHRONOUS_CREEP};
  const Material& m = alloy().materials()[0];
  ASSERT_EQ(UID, m.getUniqueID());
  EXPECT_EQ(121, TiAlloysTest::expectCurvesRunTheirWay(m, falling, rising, fromZero));
}

}  // namespace
