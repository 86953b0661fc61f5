// The indium-tin alloys of zDefineSoldersEtcP08 against well-established
// values of indium, tin and their eutectic, the source's own deviation
// recorded, and every set of the class sampled for sign and trend.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "data/DataChecker.h"
#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;
constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;

const HandbookCheck::Family& indiumTin() {
  static const HandbookCheck::Family f(SoldersTest::classNames(8, 8), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Indium melts at 429.8 K to 7.02 g/cm3 falling 0.68e-3 per K, tin at 505 K
// to 6.98 g/cm3 falling 0.60e-3 per K, so their alloys' melts read about 6.85
// g/cm3 at 700 K and 6.72 at 900 K; both surface tensions are near 0.55 N/m
// at their melting points falling 0.09e-3 per K (In - 10 Sn about 0.535 at
// 673 K).  Liquid indium has 0.34 uohm-m at 460 K, the 9 at % tin melt
// barely more.  A melt conducts heat as its resistivity says (Lorenz number
// 2.44e-8 W ohm/K2): 2.44e-8 x 600 K / 0.424 uohm-m = 0.345 W/cm-K for the
// 19.5 Sn melt.  The eutectic In - 48 Sn weighs 7.30 g/cm3 and has a modulus
// of about 23 GPa at room temperature.
const Case AGREE[] = {
    {16564, "In - 10 Sn (at %)", RHO, 1, -1, 700, 6.85, 0.01},
    {2753, "In - 48.1 Sn (at %)", RHO, 1, -1, 900, 6.72, 0.01},
    {2753, "In - 48.1 Sn (at %)", RHO, 0, -1, 293.15, 7.30, 0.01},
    {16564, "In - 10 Sn (at %)", ST, 1, -1, 673, 0.535, 0.05},
    {9565, "In - 8.95 Sn (at %)", RES, 1, -1, 460, 3.4e-7, 0.06},
    {17435, "In - 19.5 Sn (at %)", K, 1, -1, 600, 0.345, 0.10},
    {2753, "In - 48.1 Sn (at %)", E, 0, -1, 293, 23, 0.10},
};

// The eutectic's handbook tensile strength is 11.9 MPa at room temperature;
// the low-temperature compilation's limited data on an alloy of unstated
// condition give about 7 MPa.
const Case OWN[] = {
    {2753, "In - 48.1 Sn (at %)", UTS, 0, -1, 300, 11.9, 0.15, Q},
};

TEST(SoldersP08_HandbookValues, RoomAndMeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (indiumTin().expectAgrees(c)) ++checked;
  EXPECT_EQ(7, checked);
  for (const Case& c : OWN) indiumTin().expectSourcesOwn(c);
}

// Every set of the class is the sources' own, so every one is sampled:
// melts thin out and expand with temperature, their resistivity and heat
// conduction rise, and the solid's modulus and strength fall on warming.
TEST(SoldersP08_HandbookValues, EverySetRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {ST, -1}, {RES, 1},
                                        {COND, 1}, {K, 1},   {DIF, 1}, {E, -1},  {UTS, -1}};
  EXPECT_EQ(89, SoldersTest::expectEveryCurveRuns(indiumTin().materials(), indiumTin().size(), direction));
}

}  // namespace
