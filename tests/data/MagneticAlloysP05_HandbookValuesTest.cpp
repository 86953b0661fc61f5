// Hiperco 50, Hiperco 50A and Hiperco 50 HS (zDefineMagneticAlloysP05)
// against well-established values of 49 % cobalt, 2 % vanadium iron, and
// every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(5); }

// 49 % cobalt, 2 % vanadium iron (Permendur 2V): 8.12 g/cm3, 40 uohm-cm,
// about 0.3 W/cm-K, a modulus near 207 GPa, a mean expansion of 9.5e-6/K
// to 473 K and about 11e-6/K to 1073 K; saturation near 2.35-2.4 T, so
// about 2.3 T at 16 kA/m; annealed strip 700-900 MPa in tension; 0.014 inch
// strip near 3.3 W/kg at 2 T and 60 Hz and 60-70 W/kg at 400 Hz, 0.006 inch
// strip of the high-permeability grade about 20 W/kg at 2 T and 400 Hz.
const std::vector<Case> AGREE = {
    {1646, "Hiperco 50 alloy", RHO, 0, -1, 293, 8.12, 0.005},
    {1646, "Hiperco 50 alloy", RHO, 0, -1, 1073, 7.91, 0.01},
    {1646, "Hiperco 50 alloy", MTE, 0, -1, 473, 9.5e-6, 0.05},
    {1646, "Hiperco 50 alloy", MTE, 0, -1, 1073, 11e-6, 0.1},
    {1646, "Hiperco 50 alloy", RES, 0, -1, 293.15, 4.0e-7, 0.05},
    {1646, "Hiperco 50 alloy", K, 0, -1, 293.15, 0.3, 0.1},
    {1646, "Hiperco 50 alloy", E, 0, -1, 293.15, 207, 0.05},
    {1646, "Hiperco 50 alloy", UTS, 2, 1, 293.15, 800, 0.15},
    {1646, "Hiperco 50 alloy", BH, 0, 0, 16000, 2.3, 0.02},
    {1646, "Hiperco 50 alloy", BH, 2, 0, 16000, 2.3, 0.02},
    {1646, "Hiperco 50 alloy", LOSS, 0, 0, 2, 3.3, 0.1},
    {1646, "Hiperco 50 alloy", LOSS, 0, 1, 2, 65, 0.15},
    {1647, "Hiperco 50A alloy", BH, 0, 0, 15915, 2.33, 0.02},
    {1647, "Hiperco 50A alloy", LOSS, 1, 1, 2, 20, 0.2},
    {1647, "Hiperco 50A alloy", UTS, 0, 1, 293.15, 750, 0.15},
    {1648, "Hiperco 50 HS alloy", RES, 0, -1, 293.15, 4.2e-7, 0.05},
    {1648, "Hiperco 50 HS alloy", BH, 0, 0, 16000, 2.3, 0.02},
};

TEST(MagneticAlloysP05_HandbookValues, CobaltIronValuesAgree) {
  EXPECT_EQ(17, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise, the density falls and the expansion rises.  The
// permeabilities, stored as their B-H curves, are sampled for their sign.
TEST(MagneticAlloysP05_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {BH, 1},
                                        {HB, 1},   {MU, 0},  {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(89, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
