// The fusible alloys, lithium-lead alloys and potassium-caesium melts of
// zDefineSoldersEtcP17 against well-established values of Wood's metal,
// liquid Pb-17Li and the liquid alkali metals, the sources' own deviation
// recorded, and every curve of the class sampled for sign and trend.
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
constexpr int HC = DefinePropNames::HEAT_CAPACITY;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(17, 17), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Wood's-metal-type alloys weigh 9.67 g/cm3 and conduct 0.18 W/cm-K at room
// temperature.  Liquid Pb-17Li: 9.81 g/cm3 and 0.454 N/m at 600 K
// (10520 - 1.19 T kg/m3, 0.52 - 1.1e-4 T N/m) and 1.93 mPa s (1.87e-4
// exp(11640 / RT) Pa s).  The equimolar potassium-caesium melt from the molar
// volumes of liquid potassium (0.813 g/cm3 at 400 K) and caesium (1.788):
// 1.40 g/cm3.
const Case AGREE[] = {
    {2769, "Dorvan's metal", RHO, 0, -1, 293.15, 9.67, 0.02},
    {2767, "Kestrin alloy (Cerrobend)", K, 0, -1, 300, 0.18, 0.05},
    {2771, "17 Li - 83 Pb (at %)", RHO, 1, -1, 600, 9.81, 0.01},
    {2771, "17 Li - 83 Pb (at %)", ST, 1, -1, 600, 0.454, 0.03},
    {2771, "17 Li - 83 Pb (at %)", ETA, 1, -1, 600, 1.93e-3, 0.08},
    {17210, "50.5 K - 49.5 Cs (at %)", RHO, 1, -1, 400, 1.40, 0.03},
};

// LiPb's heat capacity by the Dulong-Petit rule of its two atoms, 50 J/mol-K
// (0.056 cal/g-K); the DSC measurement reads 64 J/mol-K at 400 K, rising to
// its order change near 487 K.
const Case OWN[] = {
    {2770, "LiPb", CP, 0, -1, 400, 0.056, 0.15, Q},
};

TEST(SoldersP17_HandbookValues, SolidAndMeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(6, checked);
  for (const Case& c : OWN) alloys().expectSourcesOwn(c);
}

// Every curve of the class is sampled: conduction and heat capacity rise
// with temperature from the lowest temperatures, the diffusivity of Dorvan's
// metal falls as its specific heat outgrows its conduction; melts thin out
// and expand, their tension and viscosity fall.  Li17Pb83's specific heat is
// sampled for its sign only: the solid's rises, the melt's falls slightly.
TEST(SoldersP17_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {K, 1},    {CP, 1},
                                        {HC, 1},   {DIF, 1}, {RES, 1}, {COND, 1}, {ST, -1}, {ETA, -1}};
  EXPECT_EQ(113, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction,
                                                   {{2769, {{DIF, -1}}}, {2771, {{CP, 0}}}}));
}

}  // namespace
