// The bismuth-tin, bismuth-tellurium and cadmium-lead alloys of
// zDefineSoldersEtcP11 against well-established values of the liquid
// elements and the tin-bismuth eutectic, and every curve of the class sampled
// for sign and trend.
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
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(11, 11), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Melt densities from the molar volumes of the liquid elements (bismuth
// 10.05 g/cm3 at 544 K falling 1.2e-3 per K, tellurium 5.70 at 723 K falling
// 0.35e-3, cadmium 8.01 at 594 K falling 1.16e-3, lead 10.66 at 600 K falling
// 1.22e-3), mixed ideally: Bi - 10 Te 9.09 g/cm3 at 800 K, Bi - 50 Te (near
// Bi2Te3) 7.11 at 900 K, Cd - 10 at % Pb 8.30 at 650 K.  The eutectic's melt
// resistivity lies between liquid bismuth's (1.27 uohm-m) and tin's (0.48):
// 0.84 at 473 K for 45 at % bismuth.  Bi - 17 Sn conducts heat as its
// resistivity says (Lorenz number 2.44e-8 W ohm/K2 with 1.02 uohm-m at 600 K):
// 0.144 W/cm-K.  Bismuth-rich tin melts have tensions near bismuth's, about
// 0.41 N/m at 500 K, and viscosities near 1.5 mPa s at 600 K; liquid
// cadmium's viscosity is 2.1 mPa s at 650 K.
const Case AGREE[] = {
    {16421, "Bi - 10 Te (wt %)", RHO, 1, -1, 800, 9.09, 0.02},
    {16425, "Bi - 50 Te (wt %)", RHO, 1, -1, 900, 7.11, 0.02},
    {16451, "Cd - 10 Pb (at %)", RHO, 1, -1, 650, 8.30, 0.02},
    {2757, "Bi - 41 Sn (wt %)", RES, 1, -1, 473, 8.4e-7, 0.06},
    {9629, "Bi - 17 Sn (wt %)", K, 1, -1, 600, 0.144, 0.08},
    {9630, "Bi - 30 Sn (wt %)", ST, 1, -1, 500, 0.41, 0.08},
    {9630, "Bi - 30 Sn (wt %)", ETA, 1, -1, 600, 1.5e-3, 0.15},
    {16450, "Cd - 2.8 Pb (at %)", ETA, 1, -1, 650, 2.1e-3, 0.15},
};

TEST(SoldersP11_HandbookValues, MeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(8, checked);
}

// Every set of the class is the sources' own, so every one is sampled: melts
// thin out and expand with temperature, their resistivity and heat conduction
// rise and their tension and viscosity fall; the fatigue strain falls with
// the cycles.
TEST(SoldersP11_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1},  {MTE, 1}, {CTE, 1},  {ST, -1},
                                        {RES, 1},  {COND, 1}, {K, 1},   {ETA, -1}, {EN, -1}};
  EXPECT_EQ(95, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
