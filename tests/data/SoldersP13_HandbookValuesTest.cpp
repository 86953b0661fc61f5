// The tin-bismuth-silver melts of zDefineSoldersEtcP13 against
// well-established values of the liquid elements and the tin-bismuth
// eutectic, the source's own deviations recorded, and every curve of the
// class sampled for sign and trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& melts() {
  static const HandbookCheck::Family f(SoldersTest::classNames(13, 13), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The silver-poor melts have tensions near the tin-bismuth eutectic's, about
// 0.41 N/m at 700 K.
const Case AGREE[] = {
    {9509, "Sn - 59 Bi - 7 Ag (wt %)", ST, 1, -1, 700, 0.41, 0.05},
    {9514, "Sn - 43 Bi - 7 Ag (wt %)", ST, 1, -1, 700, 0.41, 0.05},
};

// From the molar volumes of liquid bismuth (10.05 g/cm3 at 544 K falling
// 1.2e-3 per K), silver (9.32 at 1235 K falling 0.91e-3) and tin (6.98 at 505
// K falling 0.60e-3), mixed ideally, Sn - 59 Bi - 7 Ag weighs 8.61 g/cm3 at
// 673 K and Sn - 9 Bi - 86 Ag 9.07 at 1273 K; the 2008 sessile-drop densities
// lie 5 % and 18 % above and fall only about a tenth as fast, so the
// expansion computed from them (a mean coefficient near 3e-6 /K against
// about 3.7e-5 of such melts) is the source's own, as are the tensions that
// rise with temperature.
const Case OWN[] = {
    {9509, "Sn - 59 Bi - 7 Ag (wt %)", RHO, 1, -1, 673, 8.61, 0.03, Q},
    {9513, "Sn - 9 Bi - 86 Ag (wt %)", RHO, 1, -1, 1273, 9.07, 0.03, Q},
    {9509, "Sn - 59 Bi - 7 Ag (wt %)", MTE, 1, -1, 900, 3.7e-5, 0.3, Q},
};

TEST(SoldersP13_HandbookValues, TensionsAgreeAndDensitiesAreTheSourcesOwn) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (melts().expectAgrees(c)) ++checked;
  EXPECT_EQ(2, checked);
  for (const Case& c : OWN) melts().expectSourcesOwn(c);
}

// Every set of the class is the source's own, so every one is sampled: the
// melts thin out and expand with temperature; the tensions of the silver-rich
// melts rise with it.
TEST(SoldersP13_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {ST, -1}};
  std::map<long, std::map<int, int>> rising;
  for (long uid : {9506, 9507, 9508, 9511, 9512, 9513, 9516, 9517, 9518}) rising[uid] = {{ST, 1}};
  EXPECT_EQ(65, SoldersTest::expectEveryCurveRuns(melts().materials(), melts().size(), direction, rising));
}

}  // namespace
