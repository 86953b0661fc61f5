// The tin-titanium and tin-zinc alloys of zDefineSoldersEtcP15 against
// well-established values of tin, zinc and the tin-zinc eutectic, the
// sources' own deviations recorded, and every curve of the class sampled for
// sign and trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int ETA = DefinePropNames::VISCOSITY;
constexpr int EN = DefinePropNames::FATIGUE_E_N_CURVE;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(15, 15), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The tin-zinc eutectic weighs 7.27 g/cm3, expands about 22e-6 /K, has a
// modulus near 53 GPa and a specific heat near 0.058 cal/g-K (tin's 0.0545
// and zinc's 0.093 by weight) at room temperature.  Its melt is as viscous as
// liquid tin, 1.75 mPa s at 550 K, and conducts heat as tin's, 0.31 W/cm-K at
// 600 K.  Sn - 5 Zn's melt from the molar volumes of liquid tin and zinc:
// 6.96 g/cm3 at 520 K; Sn - 1 Ti's melt resistivity is near liquid tin's,
// 0.54 uohm-m at 800 K.
const Case AGREE[] = {
    {2760, "Sn - 9 Zn (wt %)", RHO, 0, -1, 293, 7.27, 0.01},
    {2760, "Sn - 9 Zn (wt %)", CTE, 0, -1, 293, 22e-6, 0.10},
    {2760, "Sn - 9 Zn (wt %)", E, 0, -1, 293, 53, 0.10},
    {2760, "Sn - 9 Zn (wt %)", CP, 0, -1, 300, 0.058, 0.10},
    {2760, "Sn - 9 Zn (wt %)", ETA, 1, -1, 550, 1.75e-3, 0.15},
    {16381, "Sn - 8 Zn (wt %)", K, 1, -1, 600, 0.31, 0.10},
    {16440, "Sn - 5 Zn (wt %)", RHO, 1, -1, 520, 6.96, 0.02},
    {9521, "Sn - 1 Ti (wt %)", RES, 1, -1, 800, 5.4e-7, 0.08},
};

// The eutectic's solid resistivity is near tin's, 0.12 uohm-m at room
// temperature; the 2016 measurements read 0.21 for Sn - 9 Zn and 0.44 with a
// tenth of a per cent of gallium.
const Case OWN[] = {
    {2760, "Sn - 9 Zn (wt %)", RES, 0, -1, 293, 1.2e-7, 0.15, Q},
    {2761, "Sn - 9 Zn - 0.1 Ga (wt %)", RES, 0, -1, 293, 1.2e-7, 0.15, Q},
};

TEST(SoldersP15_HandbookValues, SolidAndMeltValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(8, checked);
  for (const Case& c : OWN) alloys().expectSourcesOwn(c);
}

// Every set of the class is the sources' own, so every one is sampled: melts
// and solids thin out and expand with temperature, resistivity and specific
// heat rise, viscosity and moduli fall, the fatigue strain falls with the
// cycles.
TEST(SoldersP15_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {RES, 1}, {COND, 1}, {K, 1},
                                        {ETA, -1}, {CP, 1},  {E, -1},  {G, -1},  {B, -1},  {NU, 1},   {EN, -1}};
  EXPECT_EQ(89, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
