// The indium alloys of zDefineSoldersEtcP09 against well-established values
// of indium, tin, silver, bismuth and their alloys, the source's own
// deviation recorded, and every curve of the class sampled for sign and trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& indiumAlloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(9, 9), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Melt densities from the molar volumes of the liquid elements (indium 7.02
// g/cm3 at 430 K falling 0.68e-3 per K, tin 6.98 at 505 K falling 0.60e-3,
// silver 9.32 at 1235 K falling 0.91e-3, bismuth 10.05 at 544 K falling
// 1.2e-3), mixed ideally: In - 55 Sn 6.86 g/cm3 at 700 K, In - 20 at % Ag
// 8.56 at 1200 K (the melts of silver and indium shrink on mixing, a few per
// cent), the Bi - In eutectic 7.87 and BiIn2 8.26 at 400 K.  Surface tensions
// near indium's and tin's, 0.55 N/m just above melting; the indium-rich
// silver melt 0.55 N/m at 700 K.  Melt resistivity between liquid indium's
// (0.34 uohm-m at 500 K) and tin's (0.47): about 0.43 for In - 55 Sn.  The
// Sn-rich melt conducts heat as its resistivity says (Lorenz number 2.44e-8
// W ohm/K2 with about 0.45 uohm-m): 0.325 W/cm-K at 600 K.  Solid In - 3 Ag
// weighs 7.38 g/cm3, In - 83 at % Sn 7.30; the tin-rich gamma phase has a
// modulus near 43 GPa (tin 50, indium 11, by volume).
const Case AGREE[] = {
    {9574, "In - 55 Sn (at %)", RHO, 1, -1, 700, 6.86, 0.02},
    {16357, "In - 79 Ag (wt %)", RHO, 1, -1, 1200, 8.56, 0.05},
    {16572, "Bi - 66 In (wt %)", RHO, 1, -1, 400, 7.87, 0.02},
    {16574, "Bi - 52 In (wt %) (CC(BiIn2)CC)", RHO, 1, -1, 400, 8.26, 0.02},
    {17335, "In - 60 Sn (at %)", ST, 1, -1, 523, 0.55, 0.05},
    {16353, "In - 19 Ag (wt %)", ST, 1, -1, 700, 0.55, 0.05},
    {9574, "In - 55 Sn (at %)", RES, 1, -1, 500, 4.3e-7, 0.10},
    {17434, "In - 66 Sn (at %)", K, 1, -1, 600, 0.325, 0.10},
    {2754, "In - 3 Ag (wt %)", RHO, 0, -1, 293.15, 7.38, 0.01},
    {2752, "In - 83 Sn (at %)", RHO, 0, -1, 293.15, 7.30, 0.01},
    {2752, "In - 83 Sn (at %)", E, 0, -1, 293, 43, 0.15},
};

// The indium-tin eutectic with a little silver conducts about 0.34 W/cm-K at
// room temperature (In - 48 Sn 0.34); the directionally solidified ingot of
// the 2013 article reads 0.79, near pure indium's 0.82.
const Case OWN[] = {
    {3127, "In - 48 Sn - 2.3 Ag (wt %)", K, 0, -1, 300, 0.34, 0.15, Q},
};

TEST(SoldersP09_HandbookValues, RoomAndMeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (indiumAlloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(11, checked);
  for (const Case& c : OWN) indiumAlloys().expectSourcesOwn(c);
}

// Every set of the class is the sources' own, so every one is sampled:
// melts thin out and expand with temperature, their resistivity and heat
// conduction rise, the solids soften on warming, and the compression curves
// harden with strain.
TEST(SoldersP09_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {ST, -1},  {RES, 1},
                                        {COND, 1}, {K, 1},   {DIF, 1}, {E, -1},  {CYS, -1}, {CSS, 1}};
  // The solid conductivity of the indium-tin-silver solder falls on warming.
  const int sampled = SoldersTest::expectEveryCurveRuns(indiumAlloys().materials(), indiumAlloys().size(), direction,
                                                        {{3127, {{K, -1}}}});
  EXPECT_EQ(106, sampled);
}

}  // namespace
