// The bismuth-antimony and bismuth-tin alloys of zDefineSoldersEtcP10 against
// well-established values of bismuth, antimony, tin and the tin-bismuth
// eutectic, and every curve of the class sampled for sign and trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int S = DefinePropNames::SEEBECK_COEFF;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;

const HandbookCheck::Family& bismuthAlloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(10, 10), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Melt densities from the molar volumes of the liquid elements (bismuth
// 10.05 g/cm3 at 544 K falling 1.2e-3 per K, antimony 6.53 at 904 K falling
// 0.67e-3, tin 6.98 at 505 K falling 0.60e-3), mixed ideally: Bi - 20 Sb 9.00
// g/cm3 at 700 K, Bi - 60 Sb 7.49 at 900 K, the eutectic 8.47 at 500 K (the
// compilation's melts weigh a per cent or two more).  The dilute melt's
// resistivity lies between liquid tin's (0.49 uohm-m at 600 K) and bismuth's
// (1.29): 0.54 for 6 at % bismuth.  A melt conducts heat as its resistivity
// says (Lorenz number 2.44e-8 W ohm/K2): Bi - 46 Sn with 0.75 uohm-m at 600 K
// 0.195 W/cm-K; its viscosity near liquid tin's and bismuth's, 1.5 mPa s at
// 600 K.  The cast eutectic's tensile strength is 55 MPa; Sn - 58 Bi's
// modulus about 41 GPa and Poisson's ratio 0.35 at room temperature.
const Case AGREE[] = {
    {16568, "Bi - 20 Sb (wt %)", RHO, 1, -1, 700, 9.00, 0.02},
    {16570, "Bi - 60 Sb (wt %)", RHO, 1, -1, 900, 7.49, 0.02},
    {3224, "Bi - 43 Sn (wt %)", RHO, 1, -1, 500, 8.47, 0.03},
    {2759, "Bi - 89.5 Sn (wt %)", RES, 1, -1, 600, 5.4e-7, 0.08},
    {9631, "Bi - 46 Sn (wt %)", K, 1, -1, 600, 0.195, 0.08},
    {9631, "Bi - 46 Sn (wt %)", ETA, 1, -1, 600, 1.5e-3, 0.15},
    {3224, "Bi - 43 Sn (wt %)", UTS, 0, -1, 293.15, 55, 0.02},
    {3224, "Bi - 43 Sn (wt %)", E, 0, -1, 293, 41, 0.10},
    {3224, "Bi - 43 Sn (wt %)", NU, 0, -1, 293, 0.35, 0.05},
};

TEST(SoldersP10_HandbookValues, RoomAndMeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (bismuthAlloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(9, checked);
}

// Every set of the class is the sources' own, so every one is sampled:
// melts thin out and expand with temperature, their resistivity and heat
// conduction rise and their viscosity falls; the eutectic stiffens on
// cooling and its fatigue strain falls with the cycles; the compacts'
// Seebeck coefficient falls on warming.  The compacts' resistivity falls
// from 73 K and flattens near room temperature (the alloy is a narrow-gap
// semiconductor), and the smoothed bulk modulus of Sn - 58 Bi holds within
// 0.1 % from 250 to 300 K: the sources' own.
TEST(SoldersP10_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1},  {MTE, 1}, {CTE, 1}, {ST, -1}, {RES, 1}, {COND, 1},
                                        {K, 1},    {ETA, -1}, {E, -1},  {G, -1},  {B, -1},  {NU, 1}, {S, -1},
                                        {EN, -1}};
  EXPECT_EQ(63, SoldersTest::expectEveryCurveRuns(bismuthAlloys().materials(), bismuthAlloys().size(), direction,
                                                  {{16459, {{RES, 0}, {COND, 0}}}}, 1e-3));
}

}  // namespace
