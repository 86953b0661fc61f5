// The cadmium alloys and tin-bismuth solders of zDefineSoldersEtcP12 against
// well-established values of the liquid elements and the tin-bismuth
// eutectic, the sources' own deviations recorded, and every curve of the
// class sampled for sign and trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int ETA = DefinePropNames::VISCOSITY;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(12, 12), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Melt densities from the molar volumes of the liquid elements (cadmium 8.01
// g/cm3 at 594 K falling 1.16e-3 per K, lead 10.66 at 600 K falling 1.22e-3,
// tin 6.98 at 505 K falling 0.60e-3), mixed ideally: Cd - 50 Pb 9.55 g/cm3 at
// 600 K, Cd - 50 Sn 7.24 at 800 K.  Viscosities near liquid cadmium's and
// lead's: 2.3 mPa s for Cd - 50 Pb at 600 K, 2.0 for Cd - 5 Sb at 650 K.
// Bismuth-rich tin melts have tensions near bismuth's, 0.38 N/m at 700 K.
const Case AGREE[] = {
    {16453, "Cd - 50 Pb (at %)", RHO, 1, -1, 600, 9.55, 0.02},
    {16443, "Cd - 50 Sn (at %)", RHO, 1, -1, 800, 7.24, 0.03},
    {16453, "Cd - 50 Pb (at %)", ETA, 1, -1, 600, 2.3e-3, 0.15},
    {15386, "Cd - 5 Sb (wt %)", ETA, 1, -1, 650, 2.0e-3, 0.15},
    {9504, "Sn - 73 Bi - 6 Ag (wt %)", ST, 1, -1, 700, 0.38, 0.08},
};

// The 2013 ingots conduct more than the tin-bismuth eutectic's 0.19 W/cm-K
// (0.26 for Sn - 56 Bi - 1 Ag at room temperature).  The 2008 melt densities
// of the tin-bismuth-silver alloys lie some 5 % above the ideal 9.04 g/cm3 of
// Sn - 73 Bi - 6 Ag at 700 K and fall only 0.08e-3 g/cm3 per K, a tenth of
// what a melt does, so their expansion (a mean coefficient of 2.9e-6 /K
// against about 3.7e-5) is the source's own.
const Case OWN[] = {
    {3130, "Sn - 56 Bi - 1 Ag (wt %)", K, 0, -1, 300, 0.19, 0.15, Q},
    {9504, "Sn - 73 Bi - 6 Ag (wt %)", RHO, 1, -1, 700, 9.04, 0.03, Q},
    {9504, "Sn - 73 Bi - 6 Ag (wt %)", MTE, 1, -1, 900, 3.7e-5, 0.3, Q},
};

TEST(SoldersP12_HandbookValues, MeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(5, checked);
  for (const Case& c : OWN) alloys().expectSourcesOwn(c);
}

// Every set of the class is the sources' own, so every one is sampled: melts
// thin out and expand with temperature and their tension and viscosity fall;
// the solid solders conduct less on warming.
TEST(SoldersP12_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {ST, -1}, {ETA, -1}, {K, -1}};
  EXPECT_EQ(82, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
